#include "terminal/screen_rows.h"

namespace {

int RowsOfLine(std::size_t width, const WindowSize& window) {
  if (window.columns <= 0 || width == 0) return 1;
  auto columns = static_cast<std::size_t>(window.columns);
  std::size_t rows = window.wrapsAtLastColumn ? width / columns + 1 : (width + columns - 1) / columns;
  return static_cast<int>(rows);
}

}  // namespace

int ScreenRowsOf(std::string_view text, const WindowSize& window) {
  int rows = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    rows += RowsOfLine(line.size(), window);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return rows;
}
