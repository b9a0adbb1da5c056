#pragma once
// A typed line from standard input that is no terminal or console (a pipe, a
// file): the same on every system, so scripted sessions behave alike.

#include <cstddef>
#include <string>

struct PipedLine {
  std::size_t maxChars = 0;
  std::string text;      // the characters kept so far
  bool arrived = false;  // some byte of the line came, so the end of input still gives a line
  bool ended = false;    // its LF came
};

// Moves the line's bytes from the front of `unread` (up to and with its LF)
// into `line`. The line keeps the characters a typed line takes (a CR before
// the LF is dropped with the other control characters), up to `maxChars`;
// the rest is dropped as it arrives, so a line without end costs no memory.
// The caller reads more input until `ended` or the end of input.
void TakePipedBytes(PipedLine& line, std::string& unread);
