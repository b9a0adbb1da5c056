#include "terminal/key_codes.h"

#include <gtest/gtest.h>

namespace {

// The codes a PC keyboard gives after its zero character; both consoles take them from here.
TEST(KeyCodes, NamedAndFunctionKeysWithModifiers) {
  struct Case {
    Key key;
    int code;
  };
  const Case cases[] = {
      {KeyOfNamed(NamedKey::Up, 0), 72},
      {KeyOfNamed(NamedKey::Up, kCtrlModifier), 141},
      {KeyOfNamed(NamedKey::Up, kAltModifier), 152},
      {KeyOfNamed(NamedKey::Up, kShiftModifier), 72},
      {KeyOfNamed(NamedKey::Delete, kCtrlModifier | kAltModifier), 147},
      {KeyOfNamed(NamedKey::Tab, kShiftModifier), 15},
      {KeyOfNamed(NamedKey::Other, 0), 0},
      {KeyOfFunction(1, 0), 59},
      {KeyOfFunction(10, 0), 68},
      {KeyOfFunction(11, 0), 133},
      {KeyOfFunction(12, kShiftModifier), 136},
      {KeyOfFunction(5, kCtrlModifier), 98},
      {KeyOfFunction(12, kAltModifier), 140},
      {KeyOfFunction(13, 0), 84},  // Shift-F1, as terminfo names it
      {KeyOfFunction(37, 0), 94},  // Ctrl-Shift-F1: Ctrl counts
      {KeyOfFunction(73, 0), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.key, SpecialKey(c.code)) << c.code;
  EXPECT_EQ(KeyOfNamed(NamedKey::Enter, 0), CharacterKey('\r'));
  EXPECT_EQ(KeyOfNamed(NamedKey::Backspace, 0), CharacterKey(0x7F));
}

}  // namespace
