// The line editor on arbitrary keys. The first byte gives the most characters
// the line keeps (bits 0..5) and echo (bit 6); then each byte is a key, a 0
// byte making the next byte a special key's code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "terminal/line_editor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input{data, size};
  std::uint8_t settings = TakeByte(input);
  LineEditor editor;
  editor.maxChars = settings & 63;
  editor.echo = settings & 64;
  long cursor = 0;  // the screen column after the prompt
  while (!AtEnd(input)) {
    std::uint8_t byte = TakeByte(input);
    Key key = byte == 0 ? Key{true, TakeByte(input)} : Key{false, byte};
    for (char c : EditLine(editor, key)) {
      if (c == '\b')
        --cursor;
      else if (c != '\r' && c != '\n')
        ++cursor;
    }
    // What the user sees is what is kept, and never more than the prompt keeps.
    if (editor.text.size() > editor.maxChars) std::abort();
    if (!editor.done && cursor != (editor.echo ? static_cast<long>(editor.text.size()) : 0)) std::abort();
  }
  return 0;
}
