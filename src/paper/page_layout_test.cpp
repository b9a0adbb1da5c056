/*
 * Feeds made-up reports to the layout functions and checks the geometry and the lines that come
 * back. Listing builds the input in the shape of a real listing, with its probe line, two headings
 * and closing empty line, and LayOutReport turns it into a PageLayout. ExpectFits then holds that
 * layout to the limits that apply whatever the width, while the golden table pins exact figures
 * for a few widths. The footer tests need a finished layout first, because AddSheetFooters adds to
 * the sheets LayOutReport has made.
 */
#include "paper/page_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u32string Line(std::size_t width, char32_t fill = U'x') { return std::u32string(width, fill); }

// The rows start at index 3, after the probe line and the two headings, and one more empty line
// follows them; tests that slice the result rely on these positions. Rows are filled with the
// digits 0 to 9 in turn, so neighbouring rows differ and a swap of two shows.
std::vector<std::u32string> Listing(std::size_t width, std::size_t rows) {
  std::vector<std::u32string> lines = {U"", U"turn : 42", Line(width, U'h')};
  for (std::size_t i = 0; i < rows; ++i) lines.push_back(Line(width, U'0' + i % 10));
  lines.push_back(U"");
  return lines;
}

// The widest line in points must fit between the margins, text never below
// the smallest size, and every line of a sheet above its bottom margin.
void ExpectFits(const PageLayout& layout, std::size_t widest) {
  EXPECT_GE(layout.fontSize, kSmallestFont);
  // `left` serves as the right and bottom margin as well, so the limits here are the page size
  // less `left`. The 0.01 absorbs floating-point error where a line fills the width exactly.
  EXPECT_LE(layout.left + widest * layout.advance, layout.pageWidth - layout.left + 0.01);
  // The first baseline already belongs to line one, so a full sheet adds one leading fewer than it
  // has lines.
  double lastBaseline = layout.firstBaseline + (layout.linesPerPage - 1) * layout.leading;
  EXPECT_LE(lastBaseline, layout.pageHeight - layout.left + 0.01);
  for (const auto& page : layout.pages) EXPECT_LE(page.size(), std::size_t(layout.linesPerPage));
}

TEST(PageLayout, OrientationAndPitchFollowTheReportsWidth) {
  struct Case {
    std::size_t width;
    PaperSize paper;
    bool landscape;
    double sheetWidth;
  };
  const Case cases[] = {
      {159, PaperSize::Letter, true, 792}, {159, PaperSize::A4, true, 841.89},
      {148, PaperSize::Letter, true, 792}, {79, PaperSize::Letter, false, 612},
      {79, PaperSize::A4, false, 595.28},  {10, PaperSize::Letter, false, 612},
  };
  // Three rows are enough here, since orientation and pitch depend on the widest line and not on
  // how many lines there are.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    PageLayout layout = LayOutReport(Listing(c.width, 3), ReportShape::Listing, c.paper);
    EXPECT_EQ(layout.landscape, c.landscape);
    EXPECT_DOUBLE_EQ(layout.pageWidth, c.sheetWidth);
    EXPECT_LE(layout.fontSize, 12);
    ExpectFits(layout, c.width);
  }
  // A narrow report is set no larger than an 80-column one.
  EXPECT_DOUBLE_EQ(LayOutReport({Line(10)}, ReportShape::Page, PaperSize::Letter).fontSize,
                   LayOutReport({Line(80)}, ReportShape::Page, PaperSize::Letter).fontSize);
}

// Each report width on each sheet, worked out by hand: half an inch of
// margin, lines 1.15 of the size apart, upright while the text can be 9 pt
// or more, the first baseline one size below the top margin.
TEST(PageLayout, GoldenSheetsOfEachReportWidth) {
  struct Case {
    std::size_t width;
    PaperSize paper;
    bool landscape;
    double sheetWidth, sheetHeight, fontSize, leading, firstBaseline;
    int linesPerPage;
    std::size_t sheetsOf500Rows;
  };
  // On upright Letter, 612 - 2 * 36 = 540 points lie between the margins. 132 columns would get
  // 540 / (132 * 0.6) = 6.8 pt there, under 9, so the sheet turns and they get 720 / 79.2 = 9.09
  // pt. The 79-column rows are sized as if they had 80 columns: 540 / 48 = 11.25 pt.
  const Case cases[] = {
      {79, PaperSize::Letter, false, 612, 792, 11.25, 12.9375, 47.25, 55, 10},
      {79, PaperSize::A4, false, 595.28, 841.89, 10.90167, 12.53692, 46.90167, 61, 9},
      {132, PaperSize::Letter, true, 792, 612, 9.09091, 10.45455, 45.09091, 51, 11},
      {132, PaperSize::A4, true, 841.89, 595.28, 9.72083, 11.17896, 45.72083, 46, 12},
      {159, PaperSize::Letter, true, 792, 612, 7.54717, 8.67925, 43.54717, 62, 9},
      {159, PaperSize::A4, true, 841.89, 595.28, 8.07013, 9.28065, 44.07013, 56, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << (c.paper == PaperSize::A4 ? " A4" : " Letter"));
    PageLayout layout = LayOutReport(Listing(c.width, 500), ReportShape::Listing, c.paper);
    EXPECT_EQ(layout.landscape, c.landscape);
    EXPECT_DOUBLE_EQ(layout.pageWidth, c.sheetWidth);
    EXPECT_DOUBLE_EQ(layout.pageHeight, c.sheetHeight);
    EXPECT_NEAR(layout.fontSize, c.fontSize, 1e-4);
    EXPECT_NEAR(layout.advance, c.fontSize * 0.6, 1e-4);
    EXPECT_NEAR(layout.leading, c.leading, 1e-4);
    EXPECT_DOUBLE_EQ(layout.left, 36);
    EXPECT_NEAR(layout.firstBaseline, c.firstBaseline, 1e-4);
    EXPECT_EQ(layout.linesPerPage, c.linesPerPage);
    // Two lines of a sheet go to the repeated headings: with 55 lines a sheet holds 53 rows, and
    // 500 rows need 10 sheets.
    EXPECT_EQ(layout.pages.size(), c.sheetsOf500Rows);
    ASSERT_FALSE(layout.pages.empty());
    EXPECT_EQ(layout.pages[0].size(), std::size_t(c.linesPerPage));
  }
}

// Fitting 400 columns into 720 points would take 3 pt text, so the smallest size wins and the line
// runs past the margin, neither wrapped nor cut. ExpectFits would fail on this layout and is not
// called.
TEST(PageLayout, ALineTooWideForTheSmallestTextStaysOneLineAtThatSize) {
  PageLayout layout = LayOutReport({Line(400)}, ReportShape::Page, PaperSize::Letter);
  EXPECT_TRUE(layout.landscape);
  EXPECT_DOUBLE_EQ(layout.fontSize, kSmallestFont);
  ASSERT_EQ(layout.pages.size(), 1u);
  EXPECT_EQ(layout.pages[0], std::vector<std::u32string>{Line(400)});
}

TEST(PageLayout, ListingRepeatsItsHeadingsOnEverySheetAndKeepsEveryRowOnce) {
  std::vector<std::u32string> lines = Listing(159, 500);
  PageLayout layout = LayOutReport(lines, ReportShape::Listing, PaperSize::Letter);
  ASSERT_GT(layout.pages.size(), 2u);
  std::vector<std::u32string> rows;
  for (const auto& page : layout.pages) {
    // Two headings and at least one row: no sheet may carry headings alone, and the slice from
    // `begin() + 2` below needs the two lines to exist.
    ASSERT_GE(page.size(), 3u);
    EXPECT_EQ(page[0], lines[1]);
    EXPECT_EQ(page[1], lines[2]);
    rows.insert(rows.end(), page.begin() + 2, page.end());
  }
  // The probe line before the headings and the empty line at the end fed
  // continuous paper; the rows come once each, in order.
  EXPECT_EQ(rows, std::vector<std::u32string>(lines.begin() + 3, lines.end() - 1));
  // Only the last sheet may be short. Writing `i + 1 < size` leaves it out without subtracting
  // from an unsigned size.
  for (std::size_t i = 0; i + 1 < layout.pages.size(); ++i) {
    EXPECT_EQ(layout.pages[i].size(), std::size_t(layout.linesPerPage));
  }
}

// The first line is dropped only when it is empty; here it is already a heading and has to stay.
TEST(PageLayout, ListingWithoutItsProbeLineStillHeadsEverySheet) {
  std::vector<std::u32string> lines = Listing(79, 200);
  lines.erase(lines.begin());
  PageLayout layout = LayOutReport(lines, ReportShape::Listing, PaperSize::A4);
  ASSERT_GT(layout.pages.size(), 1u);
  for (const auto& page : layout.pages) EXPECT_EQ(page[0], U"turn : 42");
}

TEST(PageLayout, PageOfEighteenLinesIsOneSheetWithItsInnerEmptyLines) {
  std::vector<std::u32string> lines(18, Line(77));
  lines[5] = lines[12] = lines[16] = lines[17] = U"";
  PageLayout layout = LayOutReport(lines, ReportShape::Page, PaperSize::Letter);
  ASSERT_EQ(layout.pages.size(), 1u);
  EXPECT_EQ(layout.pages[0], std::vector<std::u32string>(lines.begin(), lines.begin() + 16));
  EXPECT_FALSE(layout.landscape);
}

TEST(PaperNamed, A4NamesAndEveryOtherAsLetter) {
  // Case does not matter, and "A4" may be followed by a letter or a separator.
  for (const char* name : {"A4", "a4", "iso_a4_210x297mm", "A4.Fullbleed", "A4Small"}) {
    EXPECT_EQ(PaperNamed(name), PaperSize::A4) << name;
  }
  // "A40" and "BA4" contain the letters A4 but name other sheets, so a digit after them or a
  // letter before them rules the match out. An empty name gives Letter too.
  for (const char* name :
       {"", "Letter", "na_letter_8.5x11in", "A3", "A40", "iso_a5_148x210mm", "BA4", "Legal"}) {
    EXPECT_EQ(PaperNamed(name), PaperSize::Letter) << name;
  }
}

}  // namespace

TEST(AddSheetFooters, EachSheetItsNumberAtTheRightMarginBelowTheText) {
  struct Case {
    std::size_t width;
    double footerBaseline;
    std::size_t columns;  // of the footer's size between the margins
  };
  // A 7 pt character advances 4.2 points, so 540 points hold 128 whole characters and 720 hold
  // 171. Both baselines lie 22 points above the bottom edge: 792 - 22 = 770 and 612 - 22 = 590.
  const Case cases[] = {{79, 770, 128}, {159, 590, 171}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    PageLayout layout = LayOutReport(Listing(c.width, 130), ReportShape::Listing, PaperSize::Letter);
    AddSheetFooters(layout, U"starledger listing 1, player 2, turn 42, 2027-01-03");
    ASSERT_EQ(layout.pages.size(), 3u);
    ASSERT_EQ(layout.footers.size(), 3u);
    EXPECT_DOUBLE_EQ(layout.footerFontSize, 7);
    EXPECT_DOUBLE_EQ(layout.footerBaseline, c.footerBaseline);
    for (std::size_t sheet = 0; sheet < 3; ++sheet) {
      // Adding to U'1' gives a single digit, which is enough for the three sheets asserted above.
      std::u32string number = U"page " + std::u32string(1, U'1' + sheet) + U" of 3";
      const std::u32string& footer = layout.footers[sheet];
      EXPECT_EQ(footer.size(), c.columns);
      // `rfind` with position 0 tests for a prefix. The two spaces at its end require a gap before
      // the padding and the number.
      EXPECT_EQ(footer.rfind(U"starledger listing 1, player 2, turn 42, 2027-01-03  ", 0), 0u);
      EXPECT_EQ(footer.substr(footer.size() - number.size()), number);
    }
    // In the bottom margin, below the descent of the lowest line of text.
    double lowest = layout.firstBaseline + (layout.linesPerPage - 1) * layout.leading;
    EXPECT_GT(layout.footerBaseline - layout.footerFontSize, lowest + 0.25 * layout.fontSize);
    EXPECT_LT(layout.footerBaseline, layout.pageHeight - 18);
  }
}

// 130 characters already exceed the 128 columns, so no padding is left: the text stays whole, two
// spaces still part it from the number, and the footer runs past the right margin.
TEST(AddSheetFooters, ATextTooLongForTheLineKeepsItsNumberApart) {
  PageLayout layout = LayOutReport({Line(10)}, ReportShape::Page, PaperSize::Letter);
  AddSheetFooters(layout, std::u32string(130, U'x'));
  ASSERT_EQ(layout.footers.size(), 1u);
  EXPECT_EQ(layout.footers[0], std::u32string(130, U'x') + U"  page 1 of 1");
}
