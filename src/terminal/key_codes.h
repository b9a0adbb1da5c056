#pragma once
// The codes a PC keyboard gives its special keys after a zero character,
// plain and with Shift, Ctrl or Alt: the one table of every console (the key
// decoder's named keys, the Windows console's key events).

#include "terminal/key.h"

enum class NamedKey {
  Backspace,
  Tab,
  Enter,
  Escape,
  Home,
  Up,
  PageUp,
  Left,
  Begin,
  Right,
  End,
  Down,
  PageDown,
  Insert,
  Delete,
  Other,  // a key a PC keyboard has no code for
};

// Modifier bits, as the modifier parameter of a control sequence gives them
// (its value minus one).
constexpr int kShiftModifier = 1;
constexpr int kAltModifier = 2;
constexpr int kCtrlModifier = 4;

// Backspace, Tab, Enter and Escape alone are their characters; Shift-Tab and
// the editing and cursor keys are special keys. Ctrl counts before Alt.
Key KeyOfNamed(NamedKey key, int modifiers);

// Function key `number` (F1 is 1). Terminfo names the modified F-keys F13
// and up, twelve to a modifier (Shift, Ctrl, Ctrl-Shift, Alt, Alt-Shift):
// F13 is Shift-F1. Past F72, special key 0.
Key KeyOfFunction(long number, int modifiers);
