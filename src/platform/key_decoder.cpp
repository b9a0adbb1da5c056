#include "platform/key_decoder.h"

#include <termkey.h>

#include <array>
#include <cstring>

#include "platform/cp437.h"

namespace {

// The codes that follow the 0 of a special key, as a PC keyboard gives them:
// plain (or with Shift), with Ctrl, with Alt.
struct SpecialCodes {
  int plain, ctrl, alt;
};

SpecialCodes CodesOfSymbol(int sym) {
  switch (sym) {
    case TERMKEY_SYM_HOME:
    case TERMKEY_SYM_FIND:  // what some terminals' Home key sends
      return {71, 119, 151};
    case TERMKEY_SYM_UP: return {72, 141, 152};
    case TERMKEY_SYM_PAGEUP: return {73, 132, 153};
    case TERMKEY_SYM_LEFT: return {75, 115, 155};
    case TERMKEY_SYM_BEGIN: return {76, 143, 0};
    case TERMKEY_SYM_RIGHT: return {77, 116, 157};
    case TERMKEY_SYM_END:
    case TERMKEY_SYM_SELECT:  // and their End key
      return {79, 117, 159};
    case TERMKEY_SYM_DOWN: return {80, 145, 160};
    case TERMKEY_SYM_PAGEDOWN: return {81, 118, 161};
    case TERMKEY_SYM_INSERT: return {82, 146, 162};
    case TERMKEY_SYM_DELETE: return {83, 147, 163};
    default: return {0, 0, 0};
  }
}

// F1..F12 plain, with Shift, with Ctrl, with Alt. Terminfo entries name the
// modified F-keys F13 and up, twelve to a modifier: Shift, Ctrl, Ctrl-Shift,
// Alt, Alt-Shift.
int CodeOfFunctionKey(int number, int modifiers) {
  if (number < 1 || number > 72) return 0;
  constexpr std::array<int, 6> kGroupModifiers = {
      0, TERMKEY_KEYMOD_SHIFT, TERMKEY_KEYMOD_CTRL, TERMKEY_KEYMOD_CTRL | TERMKEY_KEYMOD_SHIFT,
      TERMKEY_KEYMOD_ALT, TERMKEY_KEYMOD_ALT | TERMKEY_KEYMOD_SHIFT};
  modifiers |= kGroupModifiers[static_cast<std::size_t>((number - 1) / 12)];
  number = (number - 1) % 12 + 1;
  constexpr std::array<int, 4> kF1 = {59, 84, 94, 104};
  constexpr std::array<int, 4> kF11 = {133, 135, 137, 139};
  std::size_t column = (modifiers & TERMKEY_KEYMOD_ALT)     ? 3
                       : (modifiers & TERMKEY_KEYMOD_CTRL)  ? 2
                       : (modifiers & TERMKEY_KEYMOD_SHIFT) ? 1
                                                            : 0;
  return number <= 10 ? kF1[column] + number - 1 : kF11[column] + number - 11;
}

Key Special(int code) { return {true, code}; }
Key Character(int byte) { return {false, byte}; }

Key KeyOfSymbol(int sym, int modifiers) {
  if (modifiers == 0) {
    switch (sym) {
      case TERMKEY_SYM_BACKSPACE: return Character(0x7F);  // what the key sends
      case TERMKEY_SYM_TAB: return Character('\t');
      case TERMKEY_SYM_ENTER: return Character('\r');
      case TERMKEY_SYM_ESCAPE: return Character(0x1B);
      case TERMKEY_SYM_DEL: return Character(0x7F);
      default: break;
    }
  }
  if (sym == TERMKEY_SYM_TAB && modifiers == TERMKEY_KEYMOD_SHIFT) return Special(15);
  SpecialCodes codes = CodesOfSymbol(sym);
  if (modifiers & TERMKEY_KEYMOD_CTRL) return Special(codes.ctrl);
  if (modifiers & TERMKEY_KEYMOD_ALT) return Special(codes.alt);
  return Special(codes.plain);
}

Key KeyOfCharacter(long codepoint, int modifiers, bool utf8) {
  if (modifiers & TERMKEY_KEYMOD_ALT) return Special(0);
  if (modifiers & TERMKEY_KEYMOD_CTRL) {
    // Ctrl with a letter or one of @ [ \ ] ^ _ is a control byte; Ctrl-@ is NUL,
    // which a PC gives as a special key.
    if (codepoint == ' ' || codepoint == '@') return Special(3);
    if (codepoint >= 'a' && codepoint <= 'z') return Character(static_cast<int>(codepoint - 'a' + 1));
    if (codepoint >= 'A' && codepoint <= '_') return Character(static_cast<int>(codepoint - '@'));
    return Special(0);
  }
  if (codepoint < 0x80) return Character(static_cast<int>(codepoint));
  if (!utf8) return codepoint <= 0xFF ? Character(static_cast<int>(codepoint)) : Special(0);
  unsigned char byte = Cp437Byte(static_cast<char32_t>(codepoint));
  // A character the program's 8-bit text cannot hold is no key it could use.
  return byte != 0 ? Character(byte) : Special(0);
}

// The continuation bytes libtermkey expects after a UTF-8 lead byte.
int ContinuationsAfter(unsigned char lead) {
  if (lead < 0xC0) return 0;
  if (lead < 0xE0) return 1;
  if (lead < 0xF0) return 2;
  if (lead < 0xF8) return 3;
  if (lead < 0xFC) return 4;
  return lead < 0xFE ? 5 : 0;
}

// The most digits a CSI parameter keeps and the most parameters a sequence
// keeps: keys send fewer, and libtermkey adds the digits up in a long that
// must not overflow and keeps the parameters in an array of 16.
constexpr int kMostParameterDigits = 8;
constexpr int kMostParameters = 8;

// The bytes of a mouse report in X10 form that follow "CSI M" when it has
// fewer than three parameters; libtermkey takes them as they come.
constexpr int kMouseReportBytes = 3;

constexpr int kDrop = -1;
// A final byte libtermkey knows no key for: the sequence stays one unknown key.
constexpr int kUnknownFinal = 'z';

// The final byte to hand on for a CSI sequence. libtermkey's handlers of "~"
// and "u" read the first parameter, and "~" after 27 the third, whether the
// sequence has them or not.
int FinalByte(const CsiScan& scan, unsigned char byte, int parameters) {
  if ((byte == '~' || byte == 'u') && !scan.firstParameterPresent) return kUnknownFinal;
  if (byte == '~' && scan.firstParameter == 27 && parameters < 3) return kUnknownFinal;
  return byte;
}

// The byte to hand on to libtermkey for `byte`, or kDrop; `scan` follows its
// sequences as libtermkey parses them. Inside a CSI sequence only digits (at
// most kMostParameterDigits a parameter), ";" (at most kMostParameters) and
// the final byte pass: everything else there is dropped, so libtermkey only
// ever parses sequences of the form keys send.
int Admit(CsiScan& scan, unsigned char byte, bool utf8) {
  CsiScan before = scan;
  scan.afterEscape = byte == 0x1B;
  if (before.mouseBytesDue > 0) {
    scan.afterEscape = false;
    --scan.mouseBytesDue;
    return byte;
  }
  if (before.inCsi) {
    scan.afterEscape = false;
    if (byte >= '0' && byte <= '9') {
      if (before.parameterDigits >= kMostParameterDigits) return kDrop;
      ++scan.parameterDigits;
      if (before.parameters == 0) {
        scan.firstParameterPresent = true;
        scan.firstParameter = before.firstParameter * 10 + (byte - '0');
      }
      return byte;
    }
    if (byte == ';') {
      if (before.parameters >= kMostParameters) return kDrop;
      ++scan.parameters;
      scan.parameterDigits = 0;
      return byte;
    }
    if (byte < 0x40 || byte > 0x7F) return kDrop;
    int parameters = before.parameters + (before.parameterDigits > 0 ? 1 : 0);
    scan = {};
    if (byte == 'M' && parameters < 3) scan.mouseBytesDue = kMouseReportBytes;
    return FinalByte(before, byte, parameters);
  }
  if (before.continuationsDue > 0 && byte >= 0x80 && byte < 0xC0) {
    --scan.continuationsDue;
    return byte;
  }
  scan.continuationsDue = utf8 ? ContinuationsAfter(byte) : 0;
  scan.inCsi = (before.afterEscape && byte == '[') || byte == 0x9B;
  return byte;
}

// An enumeration field of a decoded key as a plain int: libtermkey can leave a
// value outside the enumeration there ("CSI ; u" reads before a table), which
// C++ must not load as the enumeration type.
template <typename Enum>
int EnumValue(const Enum& field) {
  static_assert(sizeof(Enum) == sizeof(int));
  int value = 0;
  std::memcpy(&value, &field, sizeof value);
  return value;
}

Key KeyOf(const TermKeyKey& key, bool utf8) {
  switch (EnumValue(key.type)) {
    case TERMKEY_TYPE_UNICODE: return KeyOfCharacter(key.code.codepoint, key.modifiers, utf8);
    case TERMKEY_TYPE_KEYSYM: return KeyOfSymbol(EnumValue(key.code.sym), key.modifiers);
    case TERMKEY_TYPE_FUNCTION: return Special(CodeOfFunctionKey(key.code.number, key.modifiers));
    default: return Special(0);  // mouse, reports and sequences of no known key
  }
}

}  // namespace

KeyDecoder OpenKeyDecoder(const char* term, bool utf8) {
  KeyDecoder decoder;
  decoder.utf8 = utf8;
  int flags = (utf8 ? TERMKEY_FLAG_UTF8 : TERMKEY_FLAG_RAW) | TERMKEY_FLAG_CONVERTKP;
  decoder.termkey = termkey_new_abstract(term != nullptr ? term : "", flags);
  return decoder;
}

void CloseKeyDecoder(KeyDecoder& decoder) {
  if (decoder.termkey != nullptr) termkey_destroy(decoder.termkey);
  decoder.termkey = nullptr;
}

std::size_t PushKeyBytes(KeyDecoder& decoder, std::string_view bytes) {
  std::size_t taken = 0;
  for (char c : bytes) {
    CsiScan scan = decoder.scan;
    int admitted = Admit(scan, static_cast<unsigned char>(c), decoder.utf8);
    char pushed = static_cast<char>(admitted);
    if (admitted != kDrop && termkey_push_bytes(decoder.termkey, &pushed, 1) != 1)
      break;  // the buffer is full
    decoder.scan = scan;
    ++taken;
  }
  return taken;
}

KeyStatus TakeKey(KeyDecoder& decoder, bool force, Key& key) {
  TermKeyKey decoded;
  TermKeyResult result = force ? termkey_getkey_force(decoder.termkey, &decoded)
                               : termkey_getkey(decoder.termkey, &decoded);
  if (result == TERMKEY_RES_KEY) {
    key = KeyOf(decoded, decoder.utf8);
    // A forced key ends the sequence it cut short; what libtermkey still
    // holds of it are plain bytes (an ESC among them may start the next).
    bool empty = termkey_get_buffer_remaining(decoder.termkey) == termkey_get_buffer_size(decoder.termkey);
    if (force || empty) {
      bool afterEscape = !empty && decoder.scan.afterEscape;
      decoder.scan = {};
      decoder.scan.afterEscape = afterEscape;
    }
    return KeyStatus::Key;
  }
  return result == TERMKEY_RES_AGAIN ? KeyStatus::Incomplete : KeyStatus::Empty;
}

int KeyWaitMilliseconds(const KeyDecoder& decoder) {
  return termkey_get_waittime(decoder.termkey);
}

std::vector<Key> DecodeKeys(std::string_view bytes, const char* term, bool utf8) {
  KeyDecoder decoder = OpenKeyDecoder(term, utf8);
  std::vector<Key> keys;
  Key key;
  for (;;) {
    std::size_t taken = PushKeyBytes(decoder, bytes);
    bytes.remove_prefix(taken);
    KeyStatus status = TakeKey(decoder, false, key);
    // When no more bytes can come, the input pauses: what is held is taken as it stands.
    if (status == KeyStatus::Incomplete && (bytes.empty() || taken == 0))
      status = TakeKey(decoder, true, key);
    if (status == KeyStatus::Key) keys.push_back(key);
    else if (bytes.empty()) break;
  }
  CloseKeyDecoder(decoder);
  return keys;
}
