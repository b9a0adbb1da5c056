/*
 * Checks KeyOfEvent against a table of single key presses, with no console needed. Each row
 * supplies the fields of a key event and the result expected; the one parameterised test builds
 * the event, converts it and compares. The rows cover typed characters, special keys with and
 * without modifiers, and presses that must give no key.
 */
#include "platform/windows/program/console_keys.h"

#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"

// GoogleTest finds this by argument-dependent lookup, so it stands outside the unnamed namespace;
// a failed comparison then shows the code and its kind.
void PrintTo(const Key& key, std::ostream* out) { *out << (key.special ? "special " : "char ") << key.code; }

namespace {

struct EventCase {
  const char* what;
  WORD virtualKey;
  WORD scanCode;
  // Zero for a key that types nothing; anything else is decided before the virtual key is looked
  // up.
  wchar_t character;
  // ENHANCED_KEY matters with Alt: without it, Alt-Left's scan code 0x4B falls in the number pad's
  // range 0x47 to 0x52 and would give no key.
  DWORD state;
  bool isKey;
  Key key;
};

// Left-hand keys only; the Ctrl-Delete and Alt-Page Down rows cover the right-hand ones.
constexpr DWORD kCtrl = LEFT_CTRL_PRESSED;
constexpr DWORD kAlt = LEFT_ALT_PRESSED;

// Scan codes as a PC keyboard's; the codes a terminal's keys get from the decoder.
const EventCase kCases[] = {
    {"letter", 'A', 0x1E, L'a', 0, true, CharacterKey('a')},
    {"letter of code page 437", 'E', 0x12, L'\u00e9', 0, true, CharacterKey(0x82)},
    {"Up", VK_UP, 0x48, 0, ENHANCED_KEY, true, SpecialKey(72)},
    {"Ctrl-Up", VK_UP, 0x48, 0, ENHANCED_KEY | kCtrl, true, SpecialKey(141)},
    {"Alt-Left", VK_LEFT, 0x4B, 0, ENHANCED_KEY | kAlt, true, SpecialKey(155)},
    {"Shift-Down is Down", VK_DOWN, 0x50, 0, ENHANCED_KEY | SHIFT_PRESSED, true, SpecialKey(80)},
    {"Ctrl-Delete", VK_DELETE, 0x53, 0, ENHANCED_KEY | RIGHT_CTRL_PRESSED, true, SpecialKey(147)},
    {"Alt-Page Down", VK_NEXT, 0x51, 0, ENHANCED_KEY | RIGHT_ALT_PRESSED, true, SpecialKey(161)},
    {"F1", VK_F1, 0x3B, 0, 0, true, SpecialKey(59)},
    {"F11", VK_F11, 0x57, 0, 0, true, SpecialKey(133)},
    {"F12", VK_F12, 0x58, 0, 0, true, SpecialKey(134)},
    {"Shift-F1", VK_F1, 0x3B, 0, SHIFT_PRESSED, true, SpecialKey(84)},
    {"Ctrl-F5", VK_F5, 0x3F, 0, kCtrl, true, SpecialKey(98)},
    {"Alt-F12", VK_F12, 0x58, 0, kAlt, true, SpecialKey(140)},
    {"Shift-Tab", VK_TAB, 0x0F, L'\t', SHIFT_PRESSED, true, SpecialKey(15)},
    {"Tab", VK_TAB, 0x0F, L'\t', 0, true, CharacterKey('\t')},
    {"a key without a PC code", VK_SNAPSHOT, 0x37, 0, ENHANCED_KEY, true, SpecialKey(0)},
    {"Shift alone", VK_SHIFT, 0x2A, 0, SHIFT_PRESSED, false, {}},
    {"Ctrl-L", 'L', 0x26, 0x0C, kCtrl, false, {}},
    {"Alt with a number pad digit", VK_NUMPAD1, 0x4F, 0, kAlt, false, {}},
};

class ConsoleKeyEvents : public testing::TestWithParam<EventCase> {};

TEST_P(ConsoleKeyEvents, GiveTheTerminalsKeyCodes) {
  const EventCase& c = GetParam();
  KEY_EVENT_RECORD event = {};
  // A release gives no key, except Alt let go with a composed character.
  event.bKeyDown = TRUE;
  event.wRepeatCount = 1;
  event.wVirtualKeyCode = c.virtualKey;
  event.wVirtualScanCode = c.scanCode;
  event.uChar.UnicodeChar = c.character;
  event.dwControlKeyState = c.state;
  Key key;
  ASSERT_EQ(KeyOfEvent(event, key), c.isKey) << c.what;
  // KeyOfEvent leaves the key unwritten when it returns false, so there is nothing to compare.
  if (c.isKey) {
    EXPECT_EQ(key, c.key) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(ConsoleKeys, ConsoleKeyEvents, testing::ValuesIn(kCases), NameFromWhat());

}  // namespace
