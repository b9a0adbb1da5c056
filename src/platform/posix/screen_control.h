#pragma once
// The terminal's own sequences for clearing the screen and for the text
// attributes, from its terminfo entry.

#include <string>

struct ScreenControl {
  std::string clear;
  std::string high;    // bold
  std::string low;     // dim, or the normal attribute where the terminal has no dim
  std::string normal;
};

// The sequences of the terminal on `fd` as TERM names it; all empty (plain
// text) when `fd` is no terminal or TERM is unset or unknown.
ScreenControl LoadScreenControl(int fd);
