// The key decoder on arbitrary terminal bytes, fed the way the console feeds
// it: in reads of any size, with pauses (a lone Escape's wait running out)
// between them, and all at once to DecodeKeys. The first byte picks the
// terminal type (bits 0..2) and UTF-8 (bit 3); DecodeKeys gets the rest as it
// stands. The console's way reads the rest as chunks: a byte whose bits 0..5
// give the chunk's length and bit 6 a pause after it, then the chunk's bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "platform/key_decoder.h"

namespace {

constexpr std::array<const char*, 6> kTerminals = {"xterm-256color", "linux", "vt100", "screen", "dumb", nullptr};

// More steps than this for one chunk means the decoder made no progress.
constexpr int kMostStepsPerChunk = 10000;

void CheckKey(const Key& key) {
  // A character is one 8-bit byte; a special key's code follows a 0 byte.
  if (key.code < 0 || key.code > 255) std::abort();
}

// One decoder per terminal type and UTF-8 setting for the whole run, as the
// console keeps one: opening one costs more than decoding.
KeyDecoder& DecoderFor(std::size_t terminal, bool utf8) {
  static std::array<std::array<KeyDecoder, 2>, kTerminals.size()> decoders{};
  KeyDecoder& decoder = decoders[terminal][utf8 ? 1 : 0];
  if (decoder.termkey == nullptr) decoder = OpenKeyDecoder(kTerminals[terminal], utf8);
  return decoder;
}

// Takes every key the bytes so far give, as the console's key loop does;
// `pause`: no more bytes come for now.
void TakeKeys(KeyDecoder& decoder, std::string& unread, bool pause) {
  for (int step = 0; step < kMostStepsPerChunk; ++step) {
    unread.erase(0, PushKeyBytes(decoder, unread));
    Key key;
    KeyStatus status = TakeKey(decoder, false, key);
    if (status == KeyStatus::Key) {
      CheckKey(key);
      continue;
    }
    // A full buffer holding an unfinished sequence, or a pause after one:
    // take the bytes as they stand.
    if (!unread.empty() || (status == KeyStatus::Incomplete && pause)) {
      if (TakeKey(decoder, true, key) == KeyStatus::Key) {
        CheckKey(key);
        continue;
      }
      if (!unread.empty()) std::abort();  // stuck: the console would spin here
    }
    return;
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input{data, size};
  std::uint8_t choice = TakeByte(input);
  std::size_t terminal = (choice & 7) % kTerminals.size();
  bool utf8 = choice & 8;
  std::size_t start = input.offset;

  KeyDecoder& decoder = DecoderFor(terminal, utf8);
  decoder.scan = {};  // as new: the last input left nothing held
  std::string unread;
  while (!AtEnd(input)) {
    std::uint8_t chunk = TakeByte(input);
    unread.append(TakeView(input, chunk & 63));
    TakeKeys(decoder, unread, chunk & 64);
  }
  // The input ends: whatever is held comes out, and the decoder is empty for
  // the next input.
  TakeKeys(decoder, unread, true);
  Key key;
  if (TakeKey(decoder, true, key) != KeyStatus::Empty) std::abort();

  FuzzInput all{data + start, size - start};
  for (const Key& decoded : DecodeKeys(TakeRest(all), kTerminals[terminal], utf8)) CheckKey(decoded);
  return 0;
}
