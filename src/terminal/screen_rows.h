#pragma once
// How many rows of a console window text takes once its lines wrap.

#include <string_view>

struct WindowSize {
  int rows = 25;
  // 0 when unknown, or when the output is no window (a pipe, a file) or cuts
  // long lines at its margin: then no line wraps.
  int columns = 0;
  // Whether a line exactly as wide as the window takes a second row: the
  // cursor moves on at once after the last column (the Windows console, a
  // terminal without deferred wrap) instead of at the next character.
  bool wrapsAtLastColumn = false;
};

// The rows one line takes in `window` (a CR LF at its end is its line end):
// as many as it wraps into, an empty one a row of its own. Every other byte
// is one character cell, as the console shows game text.
int ScreenRowsOfLine(std::string_view line, const WindowSize& window);
