#include "paper/page_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <string>

namespace {

// Points of the two sheets, portrait.
constexpr double kLetterWidth = 612, kLetterHeight = 792;
constexpr double kA4Width = 595.28, kA4Height = 841.89;
// Half an inch on every side: inside what any printer can print.
constexpr double kMargin = 36;
// Text no larger than 10 characters an inch, however narrow the report.
constexpr double kLargestFont = 12;
// A report that fits upright at this size is printed upright; wider ones
// are turned, so their pitch stays readable.
constexpr double kSmallestUprightFont = 9;
// Line spacing as a part of the font size.
constexpr double kLineSpacing = 1.15;
// The footer's baseline above the bottom edge: inside the bottom margin and
// inside what printers print.
constexpr double kFooterRise = 22;
// At least this much room between the footer's text and its sheet number.
constexpr std::size_t kFooterGap = 2;
// Reports narrower than this are set at the pitch of an 80-column page.
constexpr std::size_t kNarrowestReport = 80;
// A listing's column headings.
constexpr std::size_t kHeadingLines = 2;

double FontSizeFor(double printableWidth, std::size_t columns) {
  return std::min(kLargestFont, printableWidth / (static_cast<double>(columns) * kAdvance));
}

std::size_t WidestLine(const std::vector<std::u32string>& lines) {
  std::size_t widest = kNarrowestReport;
  for (const std::u32string& line : lines) widest = std::max(widest, line.size());
  return widest;
}

void ChooseSheet(PageLayout& layout, std::size_t columns, PaperSize paper) {
  double shortSide = paper == PaperSize::A4 ? kA4Width : kLetterWidth;
  double longSide = paper == PaperSize::A4 ? kA4Height : kLetterHeight;
  double upright = FontSizeFor(shortSide - 2 * kMargin, columns);
  layout.landscape = upright < kSmallestUprightFont;
  layout.pageWidth = layout.landscape ? longSide : shortSide;
  layout.pageHeight = layout.landscape ? shortSide : longSide;
  // A line too long even for the smallest size runs into the margin rather
  // than onto a second line.
  layout.fontSize = std::max(kSmallestFont, FontSizeFor(layout.pageWidth - 2 * kMargin, columns));
  layout.advance = layout.fontSize * kAdvance;
  layout.leading = layout.fontSize * kLineSpacing;
  layout.left = kMargin;
  layout.firstBaseline = kMargin + layout.fontSize;
  double printableHeight = layout.pageHeight - 2 * kMargin;
  layout.linesPerPage =
      1 + static_cast<int>(std::floor((printableHeight - layout.fontSize) / layout.leading));
}

}  // namespace

PaperSize PaperNamed(std::string_view media) {
  // "A4" alone or as a word of a name (iso_a4_210x297mm, A4.Fullbleed, A4Small).
  for (std::size_t at = media.find_first_of("aA"); at != std::string_view::npos;
       at = media.find_first_of("aA", at + 1)) {
    bool starts = at == 0 || !std::isalnum(static_cast<unsigned char>(media[at - 1]));
    bool ends = at + 2 >= media.size() || !std::isdigit(static_cast<unsigned char>(media[at + 2]));
    if (starts && ends && at + 1 < media.size() && media[at + 1] == '4') return PaperSize::A4;
  }
  return PaperSize::Letter;
}

PageLayout LayOutReport(const std::vector<std::u32string>& lines, ReportShape shape, PaperSize paper) {
  auto first = lines.begin();
  auto last = lines.end();
  while (last != first && (last - 1)->empty()) --last;
  if (shape == ReportShape::Listing && first != last && first->empty()) ++first;
  std::vector<std::u32string> headings;
  if (shape == ReportShape::Listing) {
    auto count = std::min<std::ptrdiff_t>(kHeadingLines, last - first);
    headings.assign(first, first + count);
    first += count;
  }
  std::vector<std::u32string> body(first, last);

  PageLayout layout;
  std::vector<std::u32string> all = headings;
  all.insert(all.end(), body.begin(), body.end());
  ChooseSheet(layout, WidestLine(all), paper);

  // Sheets smaller than the headings and one row still carry one row each.
  std::size_t rowsPerPage =
      std::max<std::size_t>(1, static_cast<std::size_t>(layout.linesPerPage) - headings.size());
  std::size_t next = 0;
  do {
    std::vector<std::u32string> page = headings;
    std::size_t count = std::min(rowsPerPage, body.size() - next);
    auto from = body.begin() + static_cast<std::ptrdiff_t>(next);
    page.insert(page.end(), from, from + static_cast<std::ptrdiff_t>(count));
    next += count;
    layout.pages.push_back(std::move(page));
  } while (next < body.size());
  return layout;
}

void AddSheetFooters(PageLayout& layout, std::u32string_view text) {
  layout.footerFontSize = kFooterFont;
  layout.footerBaseline = layout.pageHeight - kFooterRise;
  auto columns = static_cast<std::size_t>((layout.pageWidth - 2 * layout.left) / (kFooterFont * kAdvance));
  layout.footers.clear();
  const std::size_t sheets = layout.pages.size();
  for (std::size_t sheet = 1; sheet <= sheets; ++sheet) {
    std::string number = "page " + std::to_string(sheet) + " of " + std::to_string(sheets);
    std::size_t used = text.size() + number.size();
    std::u32string footer(text);
    footer.append(used + kFooterGap < columns ? columns - used : kFooterGap, U' ');
    footer.append(number.begin(), number.end());
    layout.footers.push_back(std::move(footer));
  }
}
