/*
 * Cuts one line from the front of the unread input, filtering and limiting its characters.
 */
#include "terminal/piped_line.h"

#include "terminal/line_editor.h"

void TakePipedBytes(PipedLine& line, std::string& unread) {
  if (unread.empty()) return;
  line.arrived = true;
  std::size_t end = unread.find('\n');
  line.ended = end != std::string::npos;
  std::size_t count = line.ended ? end : unread.size();
  for (std::size_t i = 0; i < count && line.text.size() < line.maxChars; ++i) {
    char c = unread[i];
    if (IsTextByte(static_cast<unsigned char>(c))) line.text.push_back(c);
  }
  // Bytes past the limit go too; those after the LF stay for the next line.
  unread.erase(0, line.ended ? end + 1 : count);
}
