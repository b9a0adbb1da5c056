/*
 * Turns a named or numbered key and its modifier bits into a Key. Named keys are first tried as
 * plain characters and as Shift-Tab, then looked up in a table with one column per modifier;
 * function keys get their codes by arithmetic from the first code of a run. In both, Ctrl outranks
 * Alt, and a key without a code becomes special key 0.
 */
#include "terminal/key_codes.h"

#include <array>
#include <cstddef>

namespace {

constexpr int kDelete = 0x7F;
constexpr int kEscape = 0x1B;

// The codes of a key plain (or with Shift), with Ctrl, with Alt.
struct SpecialCodes {
  int plain, ctrl, alt;
};

SpecialCodes CodesOf(NamedKey key) {
  switch (key) {
    case NamedKey::Home: return {71, 119, 151};
    case NamedKey::Up: return {72, 141, 152};
    case NamedKey::PageUp: return {73, 132, 153};
    case NamedKey::Left: return {75, 115, 155};
    case NamedKey::Begin: return {76, 143, 0};
    case NamedKey::Right: return {77, 116, 157};
    case NamedKey::End: return {79, 117, 159};
    case NamedKey::Down: return {80, 145, 160};
    case NamedKey::PageDown: return {81, 118, 161};
    case NamedKey::Insert: return {82, 146, 162};
    case NamedKey::Delete: return {83, 147, 163};
    // Also reached by Enter, Escape, Backspace and Tab with modifiers not handled earlier, so
    // Ctrl-Enter gives 0.
    default: return {0, 0, 0};
  }
}

}  // namespace

Key KeyOfNamed(NamedKey key, int modifiers) {
  if (modifiers == 0) {
    switch (key) {
      case NamedKey::Backspace: return CharacterKey(kDelete);  // what the key sends
      case NamedKey::Tab: return CharacterKey('\t');
      case NamedKey::Enter: return CharacterKey('\r');
      case NamedKey::Escape: return CharacterKey(kEscape);
      default: break;
    }
  }
  // Shift must be the only modifier: Ctrl-Shift-Tab goes on to the table and gives 0.
  if (key == NamedKey::Tab && modifiers == kShiftModifier) return SpecialKey(15);
  SpecialCodes codes = CodesOf(key);
  if (modifiers & kCtrlModifier) return SpecialKey(codes.ctrl);
  if (modifiers & kAltModifier) return SpecialKey(codes.alt);
  return SpecialKey(codes.plain);
}

Key KeyOfFunction(long number, int modifiers) {
  // Keeps the group index below within 0 to 5.
  if (number < 1 || number > 72) return SpecialKey(0);
  constexpr std::array<int, 6> kGroupModifiers = {0,
                                                  kShiftModifier,
                                                  kCtrlModifier,
                                                  kCtrlModifier | kShiftModifier,
                                                  kAltModifier,
                                                  kAltModifier | kShiftModifier};
  // Number 37 is group 3 (Ctrl-Shift), key 1, hence code 94.
  modifiers |= kGroupModifiers[static_cast<std::size_t>((number - 1) / 12)];
  int key = static_cast<int>((number - 1) % 12 + 1);
  constexpr std::array<int, 4> kF1 = {59, 84, 94, 104};
  constexpr std::array<int, 4> kF11 = {133, 135, 137, 139};
  std::size_t column = (modifiers & kAltModifier)     ? 3
                       : (modifiers & kCtrlModifier)  ? 2
                       : (modifiers & kShiftModifier) ? 1
                                                      : 0;
  // F11 and F12 do not continue the run of F1 to F10: Shift-F12 is 135 + 12 - 11 = 136.
  return SpecialKey(key <= 10 ? kF1[column] + key - 1 : kF11[column] + key - 11);
}
