#pragma once
// The editing of one typed line: what each key does to the line and what the
// screen shows for it. The editor takes no character past `maxChars`, so what
// the user sees is what is kept.

#include <cstddef>
#include <string>

#include "terminal/key.h"

struct LineEditor {
  std::size_t maxChars = 0;
  bool echo = true;   // false for a password: nothing of it reaches the screen
  std::string text;   // the line so far, 8-bit characters
  bool done = false;  // Enter was pressed
};

// Whether a typed line takes the character `code`: printable ASCII and the
// 8-bit characters; no NUL, no control character, no DEL.
bool IsTextByte(int code);

// Applies one key to the line; returns the bytes to write to the screen.
// Enter (CR or LF) ends the line, Backspace or DEL removes the last character,
// Ctrl-U the whole line; other control keys and special keys do nothing.
std::string EditLine(LineEditor& editor, Key key);
