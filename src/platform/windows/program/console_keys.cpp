#include "platform/windows/program/console_keys.h"

#include "terminal/cp437.h"
#include "terminal/key_codes.h"

namespace {

constexpr wchar_t kRedrawKey = 0x0C;  // Ctrl-L
constexpr DWORD kAlt = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;
constexpr DWORD kCtrl = LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED;

bool IsModifierOnly(WORD virtualKey) {
  switch (virtualKey) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
    case VK_LWIN:
    case VK_RWIN: return true;
    default: return false;
  }
}

// The number pad's keys pressed with Alt held make up a character code; the
// character arrives as Alt is let go.
bool ComposesCharacter(const KEY_EVENT_RECORD& event) {
  constexpr WORD kNumberPadFirst = 0x47;  // 7 ... 0 and the point
  constexpr WORD kNumberPadLast = 0x52;
  return (event.dwControlKeyState & kAlt) != 0 && (event.dwControlKeyState & ENHANCED_KEY) == 0 &&
         event.wVirtualScanCode >= kNumberPadFirst && event.wVirtualScanCode <= kNumberPadLast;
}

int ModifiersOf(DWORD state) {
  int modifiers = 0;
  if (state & SHIFT_PRESSED) modifiers |= kShiftModifier;
  if (state & kCtrl) modifiers |= kCtrlModifier;
  if (state & kAlt) modifiers |= kAltModifier;
  return modifiers;
}

NamedKey NamedKeyOf(WORD virtualKey) {
  switch (virtualKey) {
    case VK_HOME: return NamedKey::Home;
    case VK_UP: return NamedKey::Up;
    case VK_PRIOR: return NamedKey::PageUp;
    case VK_LEFT: return NamedKey::Left;
    case VK_CLEAR: return NamedKey::Begin;  // the number pad's 5 without Num Lock
    case VK_RIGHT: return NamedKey::Right;
    case VK_END: return NamedKey::End;
    case VK_DOWN: return NamedKey::Down;
    case VK_NEXT: return NamedKey::PageDown;
    case VK_INSERT: return NamedKey::Insert;
    case VK_DELETE: return NamedKey::Delete;
    default: return NamedKey::Other;
  }
}

Key SpecialKeyOf(WORD virtualKey, int modifiers) {
  if (virtualKey >= VK_F1 && virtualKey <= VK_F12) return KeyOfFunction(virtualKey - VK_F1 + 1, modifiers);
  return KeyOfNamed(NamedKeyOf(virtualKey), modifiers);
}

}  // namespace

bool KeyOfEvent(const KEY_EVENT_RECORD& event, Key& key) {
  wchar_t character = event.uChar.UnicodeChar;
  bool composed = !event.bKeyDown && event.wVirtualKeyCode == VK_MENU && character != 0;
  if (!event.bKeyDown && !composed) return false;
  // Ctrl-L, which draws a terminal's screen again, is no key; the console
  // keeps its screen, so there is nothing to draw.
  if (character == kRedrawKey) return false;
  int modifiers = ModifiersOf(event.dwControlKeyState);
  if (character == L'\t' && modifiers == kShiftModifier) {
    key = KeyOfNamed(NamedKey::Tab, modifiers);
    return true;
  }
  if (character != 0) {
    unsigned char byte = character < 0x80 ? static_cast<unsigned char>(character) : Cp437Byte(character);
    if (byte == 0) return false;  // no code page 437 character
    key = CharacterKey(byte);
    return true;
  }
  if (IsModifierOnly(event.wVirtualKeyCode) || event.wVirtualScanCode == 0 || ComposesCharacter(event))
    return false;
  key = SpecialKeyOf(event.wVirtualKeyCode, modifiers);
  return true;
}
