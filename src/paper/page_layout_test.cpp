#include "paper/page_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u32string Line(std::size_t width, char32_t fill = U'x') { return std::u32string(width, fill); }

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
  EXPECT_LE(layout.left + widest * layout.advance, layout.pageWidth - layout.left + 0.01);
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
    ASSERT_GE(page.size(), 3u);
    EXPECT_EQ(page[0], lines[1]);
    EXPECT_EQ(page[1], lines[2]);
    rows.insert(rows.end(), page.begin() + 2, page.end());
  }
  // The probe line before the headings and the empty line at the end fed
  // continuous paper; the rows come once each, in order.
  EXPECT_EQ(rows, std::vector<std::u32string>(lines.begin() + 3, lines.end() - 1));
  for (std::size_t i = 0; i + 1 < layout.pages.size(); ++i) {
    EXPECT_EQ(layout.pages[i].size(), std::size_t(layout.linesPerPage));
  }
}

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
  for (const char* name : {"A4", "a4", "iso_a4_210x297mm", "A4.Fullbleed", "A4Small"}) {
    EXPECT_EQ(PaperNamed(name), PaperSize::A4) << name;
  }
  for (const char* name :
       {"", "Letter", "na_letter_8.5x11in", "A3", "A40", "iso_a5_148x210mm", "BA4", "Legal"}) {
    EXPECT_EQ(PaperNamed(name), PaperSize::Letter) << name;
  }
}

}  // namespace
