// The key decoder on arbitrary terminal bytes, fed the way the console feeds
// it: in reads of any size, with pauses (a lone Escape's wait running out)
// between them, and all at once to DecodeKeys. The first byte picks the
// terminal's key strings (bits 0..2) and UTF-8 (bit 3); DecodeKeys gets the
// rest as it stands. The console's way reads the rest as chunks: a byte whose
// bits 0..5 give the chunk's length and bit 6 a pause after it, then the
// chunk's bytes. Without a pause, the chunks' bytes decode as they do all at
// once: how the reads cut the bytes changes no key.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "terminal/key_decoder.h"

namespace {

// Key strings as terminfo entries give them: xterm's, the Linux console's
// (F1 to F5 outside the ECMA-48 shapes, Shift-Tab as ESC Tab), vt100's (F5
// to F10 on keypad letters), screen's; none for dumb and an unknown terminal.
const std::array<std::vector<KeyString>, 6> kTerminals = {{
    {{"kcuu1", "\x1bOA"},   {"kcud1", "\x1bOB"},   {"kcuf1", "\x1bOC"},   {"kcub1", "\x1bOD"},
     {"khome", "\x1bOH"},   {"kend", "\x1bOF"},    {"kent", "\x1bOM"},    {"kbeg", "\x1bOE"},
     {"kf1", "\x1bOP"},     {"kf2", "\x1bOQ"},     {"kf5", "\x1b[15~"},   {"kf13", "\x1b[1;2P"},
     {"kf37", "\x1b[1;6P"}, {"kf62", "\x1b[1;4Q"}, {"kcbt", "\x1b[Z"},    {"kdch1", "\x1b[3~"},
     {"kLFT", "\x1b[1;2D"}, {"kmous", "\x1b[<"},   {"kbs", "\x7f"}},
    {{"kf1", "\x1b[[A"}, {"kf2", "\x1b[[B"}, {"kf5", "\x1b[[E"}, {"kcbt", "\x1b\t"}, {"khome", "\x1b[1~"},
     {"kend", "\x1b[4~"}, {"kmous", "\x1b[M"}, {"kspd", "\x1a"}},
    {{"kf0", "\x1bOy"}, {"kf1", "\x1bOP"}, {"kf5", "\x1bOt"}, {"kf8", "\x1bOl"}, {"kf10", "\x1bOx"},
     {"kent", "\x1bOM"}, {"kbs", "\x08"}},
    {{"kf1", "\x1bOP"}, {"khome", "\x1b[1~"}, {"kend", "\x1b[4~"}, {"kmous", "\x1b[M"}},
    {},
    {},
}};

// More steps than this for one chunk means the decoder made no progress.
constexpr int kMostStepsPerChunk = 10000;

void CheckKey(const Key& key) {
  // A character is one 8-bit byte; a special key's code follows a 0 byte.
  if (key.code < 0 || key.code > 255) std::abort();
}

// Takes every key the bytes so far give, as the console's key loop does;
// `pause`: no more bytes come for now.
void TakeKeys(KeyDecoder& decoder, bool pause, std::vector<Key>& keys) {
  for (int step = 0; step < kMostStepsPerChunk; ++step) {
    Key key;
    KeyStatus status = TakeKey(decoder, false, key);
    if (status == KeyStatus::Incomplete && pause) status = TakeKey(decoder, true, key);
    if (status != KeyStatus::Key) return;
    CheckKey(key);
    keys.push_back(key);
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input{data, size};
  std::uint8_t choice = TakeByte(input);
  const std::vector<KeyString>& strings = kTerminals[(choice & 7) % kTerminals.size()];
  bool utf8 = choice & 8;
  std::size_t start = input.offset;

  KeyDecoder decoder = OpenKeyDecoder(strings, utf8);
  std::string sent;
  bool paused = false;
  std::vector<Key> keys;
  while (!AtEnd(input)) {
    std::uint8_t chunk = TakeByte(input);
    std::string_view bytes = TakeView(input, chunk & 63);
    sent.append(bytes);
    PushKeyBytes(decoder, bytes);
    bool pause = chunk & 64;
    paused = paused || pause;
    TakeKeys(decoder, pause, keys);
  }
  // The input ends: whatever is held comes out, and nothing is left.
  TakeKeys(decoder, true, keys);
  Key key;
  if (TakeKey(decoder, true, key) != KeyStatus::Empty || decoder.pending.size() != decoder.taken) std::abort();
  if (!paused && DecodeKeys(sent, strings, utf8) != keys) std::abort();

  FuzzInput all{data + start, size - start};
  for (const Key& decoded : DecodeKeys(TakeRest(all), strings, utf8)) CheckKey(decoded);
  return 0;
}
