#pragma once
// A typed line from standard input that is no terminal or console (a pipe, a
// file): the same on every system, so scripted sessions behave alike.

#include <cstddef>
#include <optional>
#include <string>

// Takes one line from `unread`, calling `readMore` (which appends what the
// input has to `unread`, false at its end) until a LF arrives. The line keeps
// the characters a typed line takes (a CR before the LF is dropped with the
// other control characters), up to `maxChars`; the rest is dropped as it
// arrives, so a line without end costs no memory. A last line without LF
// still counts; nothing at all before the end of input gives no line.
std::optional<std::string> TakePipedLine(std::string& unread, std::size_t maxChars, bool (*readMore)());
