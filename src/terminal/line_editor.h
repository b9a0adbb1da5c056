#pragma once
// The editing of one typed line: what each key does to the line and what the
// screen shows for it. The editor takes no character past `maxChars`, so what
// the user sees is what is kept.

#include <cstddef>
#include <string>
#include <vector>

#include "terminal/key.h"

struct LineEditor {
  std::size_t maxChars = 0;
  bool echo = true;   // false for a password: nothing of it reaches the screen
  std::string text;   // the line so far, 8-bit characters
  bool done = false;  // Enter was pressed
  // The bytes of each character of `text`: one, or more where keys of a
  // character's further bytes (Key::continues) joined it.
  std::vector<std::size_t> characterBytes;
  bool characterOpen = false;  // the last key was a character the line kept
};

// Whether a typed line takes the character `code`: printable ASCII and the
// 8-bit characters; no NUL, no control character, no DEL.
bool IsTextByte(int code);

// Applies one key to the line; returns the bytes to write to the screen.
// Enter (CR or LF) ends the line, Backspace or DEL removes the last character
// (with all its bytes), Ctrl-U the whole line; other control keys and special
// keys do nothing. A further byte of a character goes with the character
// before: kept, shown and counted with it, or dropped with it.
std::string EditLine(LineEditor& editor, Key key);
