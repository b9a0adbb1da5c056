// The key decoder on arbitrary terminal bytes, fed the way the console feeds
// it: in reads of any size, with pauses (a lone Escape's wait running out)
// between them, and all at once to DecodeKeys. The first byte picks the
// terminal's key strings (bits 0..2), the locale's encoding (bits 3..4),
// whether hostile key strings follow (bit 5: a count byte, then each string
// as a length byte and its bytes after an ESC, or with bit 7 its bytes
// alone, led by any byte) and whether UTF-8 characters are kept whole as in
// an ASCII locale (bit 6, where the encoding is not UTF-8); DecodeKeys gets the rest as
// it stands. The console's way reads the rest as chunks: a byte whose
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
    {{"kcuu1", "\x1bOA"},
     {"kcud1", "\x1bOB"},
     {"kcuf1", "\x1bOC"},
     {"kcub1", "\x1bOD"},
     {"khome", "\x1bOH"},
     {"kend", "\x1bOF"},
     {"kent", "\x1bOM"},
     {"kbeg", "\x1bOE"},
     {"kf1", "\x1bOP"},
     {"kf2", "\x1bOQ"},
     {"kf5", "\x1b[15~"},
     {"kf13", "\x1b[1;2P"},
     {"kf37", "\x1b[1;6P"},
     {"kf62", "\x1b[1;4Q"},
     {"kcbt", "\x1b[Z"},
     {"kdch1", "\x1b[3~"},
     {"kLFT", "\x1b[1;2D"},
     {"kmous", "\x1b[<"},
     {"kbs", "\x7f"}},
    {{"kf1", "\x1b[[A"},
     {"kf2", "\x1b[[B"},
     {"kf5", "\x1b[[E"},
     {"kcbt", "\x1b\t"},
     {"khome", "\x1b[1~"},
     {"kend", "\x1b[4~"},
     {"kmous", "\x1b[M"},
     {"kspd", "\x1a"}},
    {{"kf0", "\x1bOy"},
     {"kf1", "\x1bOP"},
     {"kf5", "\x1bOt"},
     {"kf8", "\x1bOl"},
     {"kf10", "\x1bOx"},
     {"kent", "\x1bOM"},
     {"kbs", "\x08"}},
    {{"kf1", "\x1bOP"}, {"khome", "\x1b[1~"}, {"kend", "\x1b[4~"}, {"kmous", "\x1b[M"}},
    {},
    {},
}};

// UTF-8, bytes as they stand, a locale whose characters use 0x80..0xFF (code
// page 437's own), one with characters of two bytes led by 0x81..0x9F and
// 0xE0..0xFC (Shift-JIS).
KeyCharset CharsetOf(int choice) {
  KeyCharset charset;
  switch (choice) {
    case 0: return Utf8Charset();
    case 1: return ByteCharset();
    case 2:
      for (std::size_t i = 0; i < charset.upperHalf.size(); ++i)
        charset.upperHalf[i] = {TypedByte::Kind::Character, static_cast<unsigned char>(0x80 + i)};
      return charset;
    default:
      for (std::size_t i = 0; i < charset.upperHalf.size(); ++i) {
        std::size_t byte = 0x80 + i;
        bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        if (lead)
          charset.upperHalf[i] = {TypedByte::Kind::Lead, 2};
        else if (byte >= 0xA1 && byte <= 0xDF)
          charset.upperHalf[i] = {TypedByte::Kind::Character, 0};
      }
      return charset;
  }
}

// Key strings no real terminal has: prefixes of each other, ESC ESC, controls.
std::vector<KeyString> HostileStrings(FuzzInput& input, bool anyLead) {
  static const char* const kCapabilities[] = {"kf1", "kcbt", "kent", "kcuu1", "khome", "kf13"};
  std::vector<KeyString> strings;
  std::size_t count = TakeByte(input) % 5;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t length = TakeByte(input) % 6;
    // Appended rather than "\x1b" + string: GCC 12 at -O3 warns falsely
    // (-Wrestrict) about the insert that operator+ makes of it.
    std::string bytes = anyLead ? "" : "\x1b";
    bytes += TakeView(input, length);
    strings.push_back({kCapabilities[i], bytes});
  }
  return strings;
}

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
    KeyStatus status = TakeKey(decoder, 0, key);
    if (status == KeyStatus::Incomplete && pause) status = TakeKey(decoder, kKeyWaitMilliseconds, key);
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
  std::vector<KeyString> strings = kTerminals[(choice & 7) % kTerminals.size()];
  KeyCharset charset = CharsetOf((choice >> 3) & 3);
  charset.keepsUtf8 = !charset.utf8 && (choice & 64) != 0;
  if (choice & 32) strings = HostileStrings(input, (choice & 128) != 0);
  std::size_t start = input.offset;

  KeyDecoder decoder = OpenKeyDecoder(strings, charset);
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
  if (TakeKey(decoder, kKeyWaitMilliseconds, key) != KeyStatus::Empty ||
      decoder.pending.size() != decoder.taken)
    std::abort();
  if (!paused && DecodeKeys(sent, strings, charset) != keys) std::abort();

  FuzzInput all{data + start, size - start};
  for (const Key& decoded : DecodeKeys(TakeRest(all), strings, charset)) CheckKey(decoded);
  return 0;
}
