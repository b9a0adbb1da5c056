#include "terminal/key_decoder.h"

#include <algorithm>
#include <array>

#include "terminal/cp437.h"
#include "terminal/key_codes.h"

namespace {

constexpr unsigned char kEscape = 0x1B;
constexpr unsigned char kBell = 0x07;
constexpr unsigned char kDelete = 0x7F;
// The 8-bit introducers and terminator (C1 controls).
constexpr unsigned char kCsi8 = 0x9B;
constexpr unsigned char kSs38 = 0x8F;
constexpr unsigned char kOsc8 = 0x9D;
constexpr unsigned char kDcs8 = 0x90;
constexpr unsigned char kSos8 = 0x98;
constexpr unsigned char kPm8 = 0x9E;
constexpr unsigned char kApc8 = 0x9F;
constexpr unsigned char kSt8 = 0x9C;
// The first byte of the UTF-8 form of every C1 control.
constexpr unsigned char kUtf8C1Lead = 0xC2;

constexpr int kShift = kShiftModifier;
constexpr int kAlt = kAltModifier;
constexpr int kCtrl = kCtrlModifier;

// A command string longer than this is no terminal's: it ends there.
constexpr std::size_t kMostStringBytes = 4096;
// A control sequence that has not ended after this many bytes is skipped as
// it arrives, so that no sequence is held without bound. Keys send fewer than 16.
constexpr std::size_t kMostSequenceBytes = 64;
// Parameters past these are no key's.
constexpr int kMostParameters = 16;
constexpr long kLargestParameter = 999999999;
// An X10 mouse report: "CSI M" and three bytes taken as they come.
constexpr std::size_t kMouseReportBytes = 3;

using Named = NamedKey;

// A key as decoded, before it becomes a Key.
struct Decoded {
  enum class Kind { Character, Named, Function, Unknown } kind = Kind::Unknown;
  long character = 0;  // a code point, or a byte of an 8-bit terminal
  Named named = Named::Other;
  long function = 0;  // F1 is 1
  int modifiers = 0;
};

Decoded Unknown() { return {}; }

Decoded OfCharacter(long character, int modifiers = 0) {
  Decoded key;
  key.kind = Decoded::Kind::Character;
  key.character = character;
  key.modifiers = modifiers;
  return key;
}

Decoded OfNamed(Named named, int modifiers = 0) {
  Decoded key;
  key.kind = Decoded::Kind::Named;
  key.named = named;
  key.modifiers = modifiers;
  return key;
}

Decoded OfFunction(long number, int modifiers = 0) {
  Decoded key;
  key.kind = Decoded::Kind::Function;
  key.function = number;
  key.modifiers = modifiers;
  return key;
}

// --- Decoded keys as PC key codes (terminal/key_codes.h) ---

Key KeyOfCharacter(long character, int modifiers, bool utf8) {
  if (modifiers & kAlt) return SpecialKey(0);
  if (modifiers & kCtrl) {
    // Ctrl with a letter or one of @ [ \ ] ^ _ is a control byte; Ctrl-@ is NUL,
    // which a PC gives as a special key.
    if (character == ' ' || character == '@') return SpecialKey(3);
    if (character >= 'a' && character <= 'z') return CharacterKey(static_cast<int>(character - 'a' + 1));
    if (character >= 'A' && character <= '_') return CharacterKey(static_cast<int>(character - '@'));
    return SpecialKey(0);
  }
  if (character < 0x80) return CharacterKey(static_cast<int>(character));
  if (!utf8) return character <= 0xFF ? CharacterKey(static_cast<int>(character)) : SpecialKey(0);
  unsigned char byte = Cp437Byte(static_cast<char32_t>(character));
  // A character the program's 8-bit text cannot hold is no key it could use.
  return byte != 0 ? CharacterKey(byte) : SpecialKey(0);
}

Key KeyOf(const Decoded& key, bool utf8) {
  switch (key.kind) {
    case Decoded::Kind::Character: return KeyOfCharacter(key.character, key.modifiers, utf8);
    case Decoded::Kind::Named: return KeyOfNamed(key.named, key.modifiers);
    case Decoded::Kind::Function: return KeyOfFunction(key.function, key.modifiers);
    case Decoded::Kind::Unknown: break;
  }
  return SpecialKey(0);
}

// --- Characters ---

// A code point as a key: control characters are Ctrl with their letter (Tab,
// Enter and Escape keys of their own), DEL is Backspace, C1 controls are
// Ctrl-Alt with theirs.
Decoded OfCodePoint(long character) {
  if (character < 0x20) {
    if (character == '\t') return OfNamed(Named::Tab);
    if (character == '\r') return OfNamed(Named::Enter);
    if (character == kEscape) return OfNamed(Named::Escape);
    bool letter = character + 0x40 >= 'A' && character + 0x40 <= 'Z';
    return OfCharacter(character + (letter ? 0x60 : 0x40), kCtrl);
  }
  if (character == kDelete) return OfNamed(Named::Backspace);
  if (character >= 0x80 && character < 0xA0) return OfCharacter(character - 0x40, kCtrl | kAlt);
  return OfCharacter(character);
}

constexpr long kInvalidCharacter = 0xFFFD;

// The UTF-8 character at the start of `bytes`: its length, or 0 when more
// bytes may complete it. Malformed bytes are one invalid character (a lead
// byte with the continuations that came, or a byte that leads nothing).
std::size_t DecodeUtf8(std::string_view bytes, bool force, long& character, bool& valid) {
  auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t continuations = lead < 0xC0   ? 0
                              : lead < 0xE0 ? 1
                              : lead < 0xF0 ? 2
                              : lead < 0xF8 ? 3
                              : lead < 0xFC ? 4
                              : lead < 0xFE ? 5
                                            : 0;
  character = kInvalidCharacter;
  valid = false;
  if (continuations == 0) return 1;
  long value = lead & (0x3F >> continuations);
  for (std::size_t i = 1; i <= continuations; ++i) {
    if (i == bytes.size()) return force ? i : 0;
    auto byte = static_cast<unsigned char>(bytes[i]);
    if ((byte & 0xC0) != 0x80) return i;
    value = (value << 6) | (byte & 0x3F);
  }
  constexpr std::array<long, 6> kSmallest = {0, 0x80, 0x800, 0x10000, 0x200000, 0x4000000};
  bool overlong = value < kSmallest[continuations];
  bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  valid = !overlong && !surrogate && value <= 0x10FFFF;
  if (valid) character = value;
  return continuations + 1;
}

// --- The terminal's key strings ---

struct CapabilityKey {
  std::string_view capability;
  Decoded key;
};

// The key of each capability the decoder uses; keys a PC keyboard has no
// code for are Named::Other. Find and Select are what some terminals' Home
// and End keys send.
const std::vector<CapabilityKey>& CapabilityKeys() {
  static const std::vector<CapabilityKey> keys = [] {
    std::vector<CapabilityKey> table = {
        {"kbs", OfNamed(Named::Backspace)},
        {"kcbt", OfNamed(Named::Tab, kShift)},
        {"kent", OfNamed(Named::Enter)},
        {"kcuu1", OfNamed(Named::Up)},
        {"kcud1", OfNamed(Named::Down)},
        {"kcub1", OfNamed(Named::Left)},
        {"kcuf1", OfNamed(Named::Right)},
        {"khome", OfNamed(Named::Home)},
        {"kfnd", OfNamed(Named::Home)},
        {"kend", OfNamed(Named::End)},
        {"kslt", OfNamed(Named::End)},
        {"kbeg", OfNamed(Named::Begin)},
        {"kpp", OfNamed(Named::PageUp)},
        {"kprv", OfNamed(Named::PageUp)},
        {"knp", OfNamed(Named::PageDown)},
        {"knxt", OfNamed(Named::PageDown)},
        {"kich1", OfNamed(Named::Insert)},
        {"kdch1", OfNamed(Named::Delete)},
        {"kLFT", OfNamed(Named::Left, kShift)},
        {"kRIT", OfNamed(Named::Right, kShift)},
        {"kHOM", OfNamed(Named::Home, kShift)},
        {"kFND", OfNamed(Named::Home, kShift)},
        {"kEND", OfNamed(Named::End, kShift)},
        {"kBEG", OfNamed(Named::Begin, kShift)},
        {"kPRV", OfNamed(Named::PageUp, kShift)},
        {"kNXT", OfNamed(Named::PageDown, kShift)},
        {"kIC", OfNamed(Named::Insert, kShift)},
        {"kDC", OfNamed(Named::Delete, kShift)},
    };
    for (std::string_view other :
         {"kcan", "kclr", "kclo", "kcmd", "kcpy", "kext", "khlp", "kmrk", "kmsg", "kmov", "kopn",
          "kopt", "kprt", "krdo", "kref", "krfr", "krpl", "krst", "kres", "ksav", "kspd", "kund"})
      table.push_back({other, OfNamed(Named::Other)});
    for (std::string_view other : {"kCAN", "kCMD", "kCPY", "kEXT", "kHLP", "kMSG", "kMOV", "kOPT", "kPRT",
                                   "kRDO", "kRPL", "kSAV", "kSPD", "kUND"})
      table.push_back({other, OfNamed(Named::Other, kShift)});
    static const std::array<std::string, 63> functionKeys = [] {
      std::array<std::string, 63> names;
      for (std::size_t i = 0; i < names.size(); ++i) names[i] = "kf" + std::to_string(i + 1);
      return names;
    }();
    for (std::size_t i = 0; i < functionKeys.size(); ++i)
      table.push_back({functionKeys[i], OfFunction(static_cast<long>(i + 1))});
    return table;
  }();
  return keys;
}

// The key of a key string: an unnamed one (the entry's F0, clear-all-tabs,
// scroll-forward, ...) is one key that does nothing.
Decoded KeyOfCapability(std::string_view capability) {
  for (const CapabilityKey& entry : CapabilityKeys())
    if (entry.capability == capability) return entry.key;
  return Unknown();
}

// The terminal's key strings that `bytes` begin with, the longest of them,
// and whether a longer one may still come: then the longer one wins unless a
// pause comes first (att4426's Shift-Tab is ESC O, its F1 ESC O P).
struct KeyStringMatch {
  const KeyString* longest = nullptr;
  bool longerPossible = false;
};

KeyStringMatch MatchKeyString(const KeyDecoder& decoder, std::string_view bytes) {
  KeyStringMatch match;
  for (const KeyString& string : decoder.keyStrings) {
    std::string_view sent = string.bytes;
    if (bytes.size() < sent.size()) {
      if (sent.substr(0, bytes.size()) == bytes) match.longerPossible = true;
    } else if (bytes.substr(0, sent.size()) == sent &&
               (match.longest == nullptr || sent.size() > match.longest->bytes.size())) {
      match.longest = &string;
    }
  }
  return match;
}

// --- Control sequences ---

struct ControlSequence {
  bool complete = false;  // its final byte came
  bool cut = false;       // an ESC ended it before its final byte
  std::size_t length = 0;
  // Only digits and ";" among the parameters, no intermediate: the shape of keys.
  bool plain = true;
  int count = 0;                                   // parameters
  std::array<long, kMostParameters> parameters{};  // -1: left empty
  unsigned char final = 0;

  long Parameter(int index) const { return index < count ? parameters[static_cast<std::size_t>(index)] : -1; }
  // The modifier bits of the second parameter.
  int Modifiers() const { return Parameter(1) > 1 ? static_cast<int>(Parameter(1) - 1) : 0; }
};

void AddParameter(ControlSequence& sequence, long value) {
  if (sequence.count == kMostParameters) {
    sequence.plain = false;
    return;
  }
  sequence.parameters[static_cast<std::size_t>(sequence.count++)] = value;
}

// Reads the control sequence whose introducer takes the first `introducer`
// bytes: parameter bytes (0x30..0x3F), intermediate bytes (0x20..0x2F), a
// final byte (0x40..0x7E, and DEL). A parameter byte after an intermediate
// one makes it malformed; it still runs to its final byte. Other bytes inside
// (controls, 8-bit bytes) are dropped, as terminals do.
ControlSequence ReadControlSequence(std::string_view bytes, std::size_t introducer) {
  ControlSequence sequence;
  bool present = false;
  bool afterIntermediate = false;
  long value = 0;
  std::size_t i = introducer;
  for (; i < bytes.size(); ++i) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte >= 0x40 && byte <= 0x7F) {
      sequence.complete = true;
      sequence.final = byte;
      ++i;
      break;
    }
    if (byte == kEscape) {
      sequence.cut = true;
      break;
    }
    if (byte >= 0x20 && byte <= 0x2F) {
      afterIntermediate = true;
      sequence.plain = false;
    } else if (byte < 0x30 || byte > 0x3F) {
      continue;  // dropped
    } else if (!afterIntermediate && byte >= '0' && byte <= '9') {
      value = std::min(value * 10 + (byte - '0'), kLargestParameter);
      present = true;
    } else if (!afterIntermediate && byte == ';') {
      AddParameter(sequence, present ? value : -1);
      present = false;
      value = 0;
    } else {
      // A parameter byte after an intermediate, a private marker (< = > ?)
      // or a sub-parameter (:).
      sequence.plain = false;
    }
  }
  if (present) AddParameter(sequence, value);
  sequence.length = i;
  return sequence;
}

// The keys of the final bytes that CSI and SS3 share.
Decoded OfFinalLetter(unsigned char final, int modifiers) {
  switch (final) {
    case 'A': return OfNamed(Named::Up, modifiers);
    case 'B': return OfNamed(Named::Down, modifiers);
    case 'C': return OfNamed(Named::Right, modifiers);
    case 'D': return OfNamed(Named::Left, modifiers);
    case 'E': return OfNamed(Named::Begin, modifiers);
    case 'F': return OfNamed(Named::End, modifiers);
    case 'H': return OfNamed(Named::Home, modifiers);
    case 'P': return OfFunction(1, modifiers);
    case 'Q': return OfFunction(2, modifiers);
    case 'R': return OfFunction(3, modifiers);
    case 'S': return OfFunction(4, modifiers);
    case 'Z': return OfNamed(Named::Tab, modifiers | kShift);
    default: return Unknown();
  }
}

// The key of "CSI number ~".
Decoded OfTildeNumber(long number, int modifiers) {
  switch (number) {
    case 1: return OfNamed(Named::Home, modifiers);  // Find
    case 2: return OfNamed(Named::Insert, modifiers);
    case 3: return OfNamed(Named::Delete, modifiers);
    case 4: return OfNamed(Named::End, modifiers);  // Select
    case 5: return OfNamed(Named::PageUp, modifiers);
    case 6: return OfNamed(Named::PageDown, modifiers);
    case 7: return OfNamed(Named::Home, modifiers);
    case 8: return OfNamed(Named::End, modifiers);
    default: break;
  }
  // F1..F20: 11..15, 17..21, 23..26, 28, 29, 31..34; the gaps are no keys.
  constexpr std::array<long, 20> kFunctionNumbers = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21,
                                                     23, 24, 25, 26, 28, 29, 31, 32, 33, 34};
  const auto* found = std::find(kFunctionNumbers.begin(), kFunctionNumbers.end(), number);
  if (found == kFunctionNumbers.end()) return Unknown();
  return OfFunction(found - kFunctionNumbers.begin() + 1, modifiers);
}

// A character with modifiers, as "CSI code ; modifiers u" and xterm's
// "CSI 27 ; modifiers ; code ~" send it.
Decoded OfModifiedCharacter(long character, int modifiers) {
  if (character < 0) return Unknown();
  Decoded key = OfCodePoint(character);
  key.modifiers |= modifiers;
  return key;
}

Decoded OfControlSequence(const ControlSequence& sequence) {
  if (!sequence.plain) return Unknown();
  int modifiers = sequence.Modifiers();
  switch (sequence.final) {
    case '~':
      if (sequence.Parameter(0) == 27) return OfModifiedCharacter(sequence.Parameter(2), modifiers);
      return OfTildeNumber(sequence.Parameter(0), modifiers);
    case 'u': return OfModifiedCharacter(sequence.Parameter(0), modifiers);
    default: return OfFinalLetter(sequence.final, modifiers);
  }
}

// The keypad in application mode: its keys are the characters on them.
Decoded OfSs3Final(unsigned char final) {
  if (final >= 'p' && final <= 'y') return OfCharacter('0' + (final - 'p'));
  switch (final) {
    case 'M': return OfNamed(Named::Other);  // keypad Enter: Enter where the terminal's kent says so
    case 'X': return OfCharacter('=');
    case 'j': return OfCharacter('*');
    case 'k': return OfCharacter('+');
    case 'l': return OfCharacter(',');
    case 'm': return OfCharacter('-');
    case 'n': return OfCharacter('.');
    case 'o': return OfCharacter('/');
    default: return OfFinalLetter(final, 0);
  }
}

// --- One step of decoding ---

struct Step {
  // KeptCharacter: a UTF-8 character of an ASCII locale, handed out as its bytes.
  enum class Kind { Key, Incomplete, String, LongSequence, KeptCharacter } kind = Kind::Incomplete;
  std::size_t length = 0;  // the bytes it uses up
  Decoded key;
  bool endsAtBell = false;  // a string: an OSC
};

Step KeyStep(std::size_t length, Decoded key) { return {Step::Kind::Key, length, key, false}; }
Step IncompleteStep() { return {}; }
Step StringStep(std::size_t introducer, bool endsAtBell) {
  return {Step::Kind::String, introducer, Unknown(), endsAtBell};
}

Step ControlSequenceStep(std::string_view bytes, std::size_t introducer, bool force, bool ss3) {
  ControlSequence sequence = ReadControlSequence(bytes, introducer);
  if (sequence.cut) return KeyStep(sequence.length, Unknown());
  if (!sequence.complete) {
    if (bytes.size() > kMostSequenceBytes) return {Step::Kind::LongSequence, bytes.size(), Unknown(), false};
    return force ? KeyStep(bytes.size(), Unknown()) : IncompleteStep();
  }
  // No key sends parameters after SS3, or this many bytes (whatever the
  // reads that brought them).
  if (ss3 || sequence.length > kMostSequenceBytes) return KeyStep(sequence.length, Unknown());
  // The Linux console's F1 to F5 ("CSI [ A" .. "CSI [ E") carry one letter
  // after the final byte: it belongs to the key, even where TERM names
  // another terminal, and never picks a menu entry.
  if (sequence.final == '[' && sequence.length == introducer + 1) {
    if (bytes.size() == sequence.length) return force ? KeyStep(bytes.size(), Unknown()) : IncompleteStep();
    auto letter = static_cast<unsigned char>(bytes[sequence.length]);
    if (letter >= 0x40 && letter <= 0x7E) return KeyStep(sequence.length + 1, Unknown());
    return KeyStep(sequence.length, Unknown());
  }
  if (sequence.final == 'M' && sequence.plain && sequence.count < 3) {
    std::size_t length = sequence.length + kMouseReportBytes;
    if (bytes.size() >= length) return KeyStep(length, Unknown());
    return force ? KeyStep(bytes.size(), Unknown()) : IncompleteStep();
  }
  return KeyStep(sequence.length, OfControlSequence(sequence));
}

Step Ss3Step(std::string_view bytes, std::size_t introducer, bool force) {
  if (bytes.size() == introducer) return force ? KeyStep(introducer, Unknown()) : IncompleteStep();
  auto byte = static_cast<unsigned char>(bytes[introducer]);
  if (byte >= 0x40 && byte <= 0x7F) return KeyStep(introducer + 1, OfSs3Final(byte));
  if (byte >= 0x20 && byte <= 0x3F) return ControlSequenceStep(bytes, introducer, force, /*ss3=*/true);
  return KeyStep(introducer, Unknown());  // the byte after it is a key of its own
}

Step DecodeStep(const KeyDecoder& decoder, std::string_view bytes, bool force);

// ESC and what follows it.
Step EscapeStep(const KeyDecoder& decoder, std::string_view bytes, bool force) {
  if (bytes.size() == 1) return force ? KeyStep(1, OfNamed(Named::Escape)) : IncompleteStep();
  switch (bytes[1]) {
    case '[': return ControlSequenceStep(bytes, 2, force, /*ss3=*/false);
    case 'O': return Ss3Step(bytes, 2, force);
    case ']': return StringStep(2, /*endsAtBell=*/true);
    case 'P':  // DCS
    case 'X':  // SOS
    case '^':  // PM
    case '_':  // APC
      return StringStep(2, false);
    default: break;
  }
  // Alt with the key that follows.
  Step step = DecodeStep(decoder, bytes.substr(1), force);
  if (step.kind == Step::Kind::KeptCharacter) step.kind = Step::Kind::Key;  // Alt with it is no character
  step.length += 1;
  step.key.modifiers |= kAlt;
  return step;
}

// The C1 control `control` (0x80..0x9F) that takes the first `introducer`
// bytes: the start of a sequence or a string, or a key of its own.
Step C1Step(std::string_view bytes, unsigned char control, std::size_t introducer, bool force) {
  switch (control) {
    case kCsi8: return ControlSequenceStep(bytes, introducer, force, /*ss3=*/false);
    case kSs38: return Ss3Step(bytes, introducer, force);
    case kOsc8: return StringStep(introducer, /*endsAtBell=*/true);
    case kDcs8:
    case kSos8:
    case kPm8:
    case kApc8: return StringStep(introducer, false);
    default: return KeyStep(introducer, OfCodePoint(control));
  }
}

// A character of a locale other than UTF-8 that starts with `byte` (0x80 or more).
Step LocaleCharacterStep(const KeyDecoder& decoder, std::string_view bytes, bool force) {
  auto byte = static_cast<unsigned char>(bytes[0]);
  const TypedByte& meaning = decoder.charset.upperHalf[byte - 0x80];
  switch (meaning.kind) {
    case TypedByte::Kind::Control: return byte < 0xA0 ? C1Step(bytes, byte, 1, force) : KeyStep(1, Unknown());
    case TypedByte::Kind::Character:
      return KeyStep(1, meaning.value != 0 ? OfCharacter(meaning.value) : Unknown());
    case TypedByte::Kind::Lead: break;
  }
  // A character of several bytes: none the program's 8-bit text holds. Its
  // bytes after the first are no controls, no ESC and no DEL.
  std::size_t length = std::max<std::size_t>(meaning.value, 1);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return force ? KeyStep(i, Unknown()) : IncompleteStep();
    auto next = static_cast<unsigned char>(bytes[i]);
    if (next < 0x30 || next == kDelete) return KeyStep(i, Unknown());
  }
  return KeyStep(length, Unknown());
}

Step DecodeStep(const KeyDecoder& decoder, std::string_view bytes, bool force) {
  KeyStringMatch match = MatchKeyString(decoder, bytes);
  if (match.longerPossible && !force) return IncompleteStep();
  if (match.longest != nullptr)
    return KeyStep(match.longest->bytes.size(), KeyOfCapability(match.longest->capability));
  // A key string still unfinished at the pause: the bytes as the shapes read them.
  auto byte = static_cast<unsigned char>(bytes[0]);
  if (byte == kEscape) return EscapeStep(decoder, bytes, force);
  if (byte < 0x80) return KeyStep(1, OfCodePoint(byte));
  if (!decoder.charset.utf8 && !decoder.charset.keepsUtf8) return LocaleCharacterStep(decoder, bytes, force);
  long character = 0;
  bool valid = false;
  if (!decoder.charset.utf8) {
    std::size_t length = DecodeUtf8(bytes, force, character, valid);
    if (length == 0) return IncompleteStep();
    if (!valid || length == 1) return LocaleCharacterStep(decoder, bytes, force);
    if (character < 0xA0) return C1Step(bytes, static_cast<unsigned char>(character), length, force);
    return {Step::Kind::KeptCharacter, length, Unknown(), false};
  }
  if (byte >= 0x80 && byte < 0xA0) return C1Step(bytes, byte, 1, force);
  std::size_t length = DecodeUtf8(bytes, force, character, valid);
  if (length == 0) return IncompleteStep();
  // A C1 control sent as UTF-8 (C2 9B is CSI) is what its byte is.
  if (character >= 0x80 && character < 0xA0)
    return C1Step(bytes, static_cast<unsigned char>(character), length, force);
  return KeyStep(length, OfCodePoint(character));
}

// --- The decoder's bytes ---

std::string_view Unused(const KeyDecoder& decoder) {
  return std::string_view(decoder.pending).substr(decoder.taken);
}

void Use(KeyDecoder& decoder, std::size_t count) {
  decoder.taken += count;
  if (decoder.taken == decoder.pending.size()) {
    decoder.pending.clear();
    decoder.taken = 0;
  }
}

void EndSkip(KeyDecoder& decoder, std::size_t used) {
  Use(decoder, used);
  decoder.skip = KeyDecoder::Skip::Nothing;
}

// Whether the locale leaves the byte 0x9C to ST (as a C1 control).
bool StringTerminatorIsByte(const KeyCharset& charset) {
  return !charset.utf8 && charset.upperHalf[kSt8 - 0x80].kind == TypedByte::Kind::Control;
}

// Skips the bytes of a command string up to its terminator: ST (ESC \, 0x9C
// where the locale leaves that byte a control, C2 9C on a UTF-8 terminal),
// BEL after an OSC, or an ESC that starts something else. True when the
// string has ended.
bool SkipString(KeyDecoder& decoder, bool force) {
  std::string_view bytes = Unused(decoder);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    if ((byte == kBell && decoder.stringEndsAtBell) ||
        (byte == kSt8 && StringTerminatorIsByte(decoder.charset))) {
      EndSkip(decoder, i + 1);
      return true;
    }
    bool utf8Lead = byte == kUtf8C1Lead && decoder.charset.utf8;
    if (byte == kEscape || utf8Lead) {
      if (i + 1 == bytes.size() && !force) {
        Use(decoder, i);  // it may begin ST
        decoder.skipped += i;
        return false;
      }
      if (utf8Lead) {
        if (i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) == kSt8) {
          EndSkip(decoder, i + 2);
          return true;
        }
        continue;
      }
      bool terminator = i + 1 == bytes.size() || bytes[i + 1] == '\\';
      EndSkip(decoder, terminator ? std::min(i + 2, bytes.size()) : i);
      return true;
    }
    if (decoder.skipped + i + 1 >= kMostStringBytes) {
      EndSkip(decoder, i + 1);
      return true;
    }
  }
  decoder.skipped += bytes.size();
  if (force) {
    EndSkip(decoder, bytes.size());
    return true;
  }
  Use(decoder, bytes.size());
  return false;
}

// Skips the rest of a control sequence too long to keep. True when it has
// ended: at its final byte, or before an ESC.
bool SkipControlSequence(KeyDecoder& decoder, bool force) {
  std::string_view bytes = Unused(decoder);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == kEscape || (byte >= 0x40 && byte <= 0x7F)) {
      EndSkip(decoder, byte == kEscape ? i : i + 1);
      return true;
    }
  }
  if (force) {
    EndSkip(decoder, bytes.size());
    return true;
  }
  Use(decoder, bytes.size());
  return false;
}

}  // namespace

KeyCharset Utf8Charset() {
  KeyCharset charset;
  charset.utf8 = true;
  return charset;
}

KeyCharset ByteCharset() {
  KeyCharset charset;
  for (std::size_t i = 0x20; i < charset.upperHalf.size(); ++i)
    charset.upperHalf[i] = {TypedByte::Kind::Character, static_cast<unsigned char>(0x80 + i)};
  return charset;
}

KeyCharset AsciiCharset() {
  KeyCharset charset = ByteCharset();
  charset.keepsUtf8 = true;
  return charset;
}

KeyDecoder OpenKeyDecoder(const std::vector<KeyString>& keyStrings, const KeyCharset& charset) {
  KeyDecoder decoder;
  decoder.charset = charset;
  // Every key string is taken whole, named or not, so that no tail of one
  // is read as keys of its own; but a string of one byte (kbs is ^H or ^?)
  // names a key that is a character already. ESC ESC begins Alt with the key
  // after it, whose Escapes the decoder holds as two at most: a string that
  // begins so (Alt with the key a few entries send) would make the keys
  // depend on how the reads cut the bytes. The mouse's string only begins
  // a report, which the shapes read whole.
  for (const KeyString& string : keyStrings)
    if (string.bytes.size() >= 2 && string.bytes.substr(0, 2) != "\x1b\x1b" && string.capability != "kmous")
      decoder.keyStrings.push_back(string);
  return decoder;
}

void PushKeyBytes(KeyDecoder& decoder, std::string_view bytes) {
  decoder.pending.erase(0, decoder.taken);
  decoder.taken = 0;
  decoder.pending.append(bytes);
}

KeyStatus TakeKey(KeyDecoder& decoder, int waitedMilliseconds, Key& key) {
  // The pause has run out: the bytes held are taken as they stand.
  const bool force = waitedMilliseconds >= kKeyWaitMilliseconds;
  for (;;) {
    if (decoder.continuing > 0) {
      key = ContinuingByte(static_cast<unsigned char>(Unused(decoder)[0]));
      Use(decoder, 1);
      --decoder.continuing;
      return KeyStatus::Key;
    }
    if (decoder.skip == KeyDecoder::Skip::String) {
      if (!SkipString(decoder, force)) return KeyStatus::Incomplete;
      continue;
    }
    if (decoder.skip == KeyDecoder::Skip::ControlSequence) {
      if (!SkipControlSequence(decoder, force)) return KeyStatus::Incomplete;
      key = SpecialKey(0);
      return KeyStatus::Key;
    }
    // Alt with Alt is Alt: a run of Escapes is held as two at most.
    while (Unused(decoder).substr(0, 3) == "\x1b\x1b\x1b") Use(decoder, 1);
    std::string_view bytes = Unused(decoder);
    if (bytes.empty()) return KeyStatus::Empty;
    Step step = DecodeStep(decoder, bytes, force);
    switch (step.kind) {
      case Step::Kind::Incomplete: return KeyStatus::Incomplete;
      case Step::Kind::String:
        Use(decoder, step.length);
        decoder.skip = KeyDecoder::Skip::String;
        decoder.stringEndsAtBell = step.endsAtBell;
        decoder.skipped = 0;
        continue;
      case Step::Kind::LongSequence:
        Use(decoder, step.length);
        decoder.skip = KeyDecoder::Skip::ControlSequence;
        continue;
      case Step::Kind::Key:
        Use(decoder, step.length);
        key = KeyOf(step.key, decoder.charset.utf8);
        return KeyStatus::Key;
      case Step::Kind::KeptCharacter:
        Use(decoder, 1);
        decoder.continuing = step.length - 1;
        key = CharacterKey(static_cast<unsigned char>(bytes[0]));
        return KeyStatus::Key;
    }
  }
}

std::vector<Key> DecodeKeys(std::string_view bytes, const std::vector<KeyString>& keyStrings,
                            const KeyCharset& charset) {
  KeyDecoder decoder = OpenKeyDecoder(keyStrings, charset);
  PushKeyBytes(decoder, bytes);
  std::vector<Key> keys;
  Key key;
  for (;;) {
    KeyStatus status = TakeKey(decoder, 0, key);
    // No more bytes come: what is held is taken as it stands.
    if (status == KeyStatus::Incomplete) status = TakeKey(decoder, kKeyWaitMilliseconds, key);
    if (status != KeyStatus::Key) break;
    keys.push_back(key);
  }
  return keys;
}
