#pragma once
// A printed report laid out on sheets: the page size, the orientation, one
// fixed pitch that keeps every line of the report on one printed line, and
// which lines go on which sheet. Knows no printer and no system; the PDF
// writer (pdf_writer.h) and the Windows printer draw what it decides.

#include <string>
#include <string_view>
#include <vector>

enum class PaperSize { Letter, A4 };

// The sheet a media name stands for ("A4", "iso_a4_210x297mm", "Letter",
// "na_letter_8.5x11in", ...): A4 for the A4 names, Letter for every other.
PaperSize PaperNamed(std::string_view media);

// What the lines of a report are: one page of text, or a listing whose first
// two lines are its column headings, repeated at the top of every sheet.
enum class ReportShape { Page, Listing };

struct PageLayout {
  double pageWidth = 0;  // points, as the sheet is read (landscape: wider than high)
  double pageHeight = 0;
  bool landscape = false;
  double fontSize = 0;       // points, a fixed-pitch font whose advance is kAdvance of it
  double advance = 0;        // points from one character to the next
  double leading = 0;        // points from one line's baseline to the next
  double left = 0;           // points from the left edge to the first character
  double firstBaseline = 0;  // points from the top edge to the first line's baseline
  int linesPerPage = 0;
  std::vector<std::vector<std::u32string>> pages;  // the lines of each sheet, top down
  // One line a sheet in its bottom margin (AddSheetFooters), at `left`; none
  // when empty.
  double footerFontSize = 0;
  double footerBaseline = 0;  // points from the top edge
  std::vector<std::u32string> footers;
};

// A fixed-pitch font's advance as a part of its size (Courier's 600 units of 1000).
constexpr double kAdvance = 0.6;
// The smallest text the layout uses, in points.
constexpr double kSmallestFont = 6.0;

// The size of a sheet's footer, whatever the report's: small, and the same on
// every sheet.
constexpr double kFooterFont = 7.0;

// Lays `lines` out on sheets of `paper`. Empty lines at the end are dropped
// (they fed continuous paper); a listing's leading empty line, the printer's
// probe, too.
PageLayout LayOutReport(const std::vector<std::u32string>& lines, ReportShape shape, PaperSize paper);

// Gives each sheet of `layout` a footer: `text` at the left margin and
// "page 2 of 3" ending at the right one, below the lowest line of text.
void AddSheetFooters(PageLayout& layout, std::u32string_view text);
