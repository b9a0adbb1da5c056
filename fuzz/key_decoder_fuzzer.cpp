// The key decoder on arbitrary terminal bytes. The first byte picks the
// terminal type (bits 0..2) and UTF-8 (bit 3).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "platform/key_decoder.h"

namespace {
constexpr std::array<const char*, 6> kTerminals = {"xterm-256color", "linux", "vt100", "screen", "dumb", nullptr};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input{data, size};
  std::uint8_t choice = TakeByte(input);
  const char* term = kTerminals[(choice & 7) % kTerminals.size()];
  bool utf8 = choice & 8;
  for (const Key& key : DecodeKeys(TakeRest(input), term, utf8))
    // A character is one 8-bit byte; a special key's code follows a 0 byte.
    if (key.code < 0 || key.code > 255) std::abort();
  return 0;
}
