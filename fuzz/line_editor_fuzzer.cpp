// The line editor on arbitrary keys. The first byte gives the most characters
// the line keeps (bits 0..5) and echo (bit 6); then each byte is a key, a 0
// byte making the next byte a special key's code, a 1 byte the next byte a
// further byte of the character before (Key::continues).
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
    Key key = byte == 0   ? SpecialKey(TakeByte(input))
              : byte == 1 ? ContinuingByte(TakeByte(input))
                          : CharacterKey(byte);
    // A further byte shows in the column of its character.
    for (char c : EditLine(editor, key)) {
      if (c == '\b')
        --cursor;
      else if (c != '\r' && c != '\n' && !key.continues)
        ++cursor;
    }
    // What the user sees is what is kept, and never more than the prompt keeps.
    std::size_t bytes = 0;
    for (std::size_t length : editor.characterBytes) bytes += length;
    if (editor.characterBytes.size() > editor.maxChars || bytes != editor.text.size()) std::abort();
    long characters = static_cast<long>(editor.characterBytes.size());
    if (!editor.done && cursor != (editor.echo ? characters : 0)) std::abort();
  }
  return 0;
}
