/*
 * Divides a line's byte count by the window's columns, rounding up, or down plus one where the
 * cursor wraps at once.
 */
#include "terminal/screen_rows.h"

#include "terminal/terminal_text.h"

int ScreenRowsOfLine(std::string_view line, const WindowSize& window) {
  TakeLineEnd(line);
  if (window.columns <= 0 || line.empty()) return 1;
  auto columns = static_cast<std::size_t>(window.columns);
  std::size_t width = line.size();
  // At 80 columns, 160 bytes take 2 rows, or 160 / 80 + 1 = 3 when wrapping at once.
  std::size_t rows = window.wrapsAtLastColumn ? width / columns + 1 : (width + columns - 1) / columns;
  return static_cast<int>(rows);
}
