#include "platform/key_decoder.h"

#include <termkey.h>

#include <array>

#include "platform/cp437.h"

namespace {

// The codes that follow the 0 of a special key, as a PC keyboard gives them:
// plain (or with Shift), with Ctrl, with Alt.
struct SpecialCodes {
  int plain, ctrl, alt;
};

SpecialCodes CodesOfSymbol(TermKeySym sym) {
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

Key KeyOfSymbol(TermKeySym sym, int modifiers) {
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

Key KeyOf(const TermKeyKey& key, bool utf8) {
  switch (key.type) {
    case TERMKEY_TYPE_UNICODE: return KeyOfCharacter(key.code.codepoint, key.modifiers, utf8);
    case TERMKEY_TYPE_KEYSYM: return KeyOfSymbol(key.code.sym, key.modifiers);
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
  return termkey_push_bytes(decoder.termkey, bytes.data(), bytes.size());
}

KeyStatus TakeKey(KeyDecoder& decoder, bool force, Key& key) {
  TermKeyKey decoded;
  TermKeyResult result = force ? termkey_getkey_force(decoder.termkey, &decoded)
                               : termkey_getkey(decoder.termkey, &decoded);
  if (result == TERMKEY_RES_KEY) {
    key = KeyOf(decoded, decoder.utf8);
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
