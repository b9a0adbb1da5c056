/*
 * Builds one line from buffered input, refilling the buffer through a callback and leaving what
 * follows the LF for the next call.
 */
#include "platform/piped_line.h"

#include "platform/line_editor.h"

std::optional<std::string> TakePipedLine(std::string& unread, std::size_t maxChars, bool (*readMore)()) {
  std::string line;
  bool arrived = false;
  for (bool ended = false; !ended;) {
    if (unread.empty() && !readMore()) {
      if (!arrived) return std::nullopt;
      break;
    }
    arrived = true;
    std::size_t end = unread.find('\n');
    ended = end != std::string::npos;
    std::size_t count = ended ? end : unread.size();
    for (std::size_t i = 0; i < count && line.size() < maxChars; ++i) {
      char c = unread[i];
      if (IsTextByte(static_cast<unsigned char>(c))) line.push_back(c);
    }
    // Characters over the limit go too: with maxChars 3, "abcdef\ngh" returns "abc" and leaves
    // "gh".
    unread.erase(0, ended ? end + 1 : count);
  }
  return line;
}
