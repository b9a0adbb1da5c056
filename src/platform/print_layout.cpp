/*
 * Decodes a print job's bytes into lines of characters and passes them to the report layout; the
 * longer overload adds footers to that result.
 */
#include "platform/print_layout.h"

#include <string>
#include <vector>

#include "terminal/cp437.h"

PageLayout LayOutPrintJob(std::string_view bytes, PrintJobKind kind, PaperSize paper) {
  std::vector<std::u32string> lines;
  while (!bytes.empty()) {
    std::size_t end = bytes.find("\r\n");
    std::string_view line = bytes.substr(0, end);
    std::u32string& characters = lines.emplace_back();
    // Where char is signed, 0x94 would arrive as -108 without the cast.
    for (char byte : line) characters += Cp437Character(static_cast<unsigned char>(byte));
    // With no CR LF left, the rest is the last line; a final CR LF adds no empty line after it.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 2);
  }
  return LayOutReport(lines, kind == PrintJobKind::Listing ? ReportShape::Listing : ReportShape::Page, paper);
}

PageLayout LayOutPrintJob(std::string_view bytes, PrintJobKind kind, PaperSize paper,
                          const PrintJobDescription& job, std::string_view date) {
  PageLayout layout = LayOutPrintJob(bytes, kind, paper);
  std::string footer = SheetFooterText(job, date);
  AddSheetFooters(layout, std::u32string(footer.begin(), footer.end()));
  return layout;
}
