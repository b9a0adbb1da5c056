#pragma once
// The terminal's own sequences for clearing the screen and for the text
// attributes, from its terminfo entry.

#include <string>

struct ScreenControl {
  std::string clear;
  std::string high;  // bold
  std::string low;   // dim, or the normal attribute where the terminal has no dim
  std::string normal;
  // How the terminal shows a line wider than itself: wrapped onto the next
  // rows (automatic margins), and whether a line exactly as wide takes a
  // second row (the cursor wraps at once, no deferred wrap).
  bool wrapsLongLines = true;
  bool wrapsAtLastColumn = false;
};

// The sequences of the terminal on `fd` as TERM names it; all empty (plain
// text, wrapped as most terminals wrap) when `fd` is no terminal or TERM is
// unset or unknown.
ScreenControl LoadScreenControl(int fd);
