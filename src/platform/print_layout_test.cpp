#include "platform/print_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LayOutPrintJob, LinesEndAtCrLfAndBytesAreTheirCodePage437Characters) {
  // "L\x94vmark": o with diaeresis; 0x9B the cent sign; 0x98 y with
  // diaeresis; 0xB0 a shade block, which the PDF writer later prints as '?'.
  PageLayout layout = LayOutPrintJob("\r\nturn : 42\r\nID Name\r\nL\x94vmark \x9B\x98\xB0\r\n\r\n",
                                     PrintJobKind::Listing, PaperSize::A4);
  ASSERT_EQ(layout.pages.size(), 1u);
  EXPECT_EQ(layout.pages[0],
            (std::vector<std::u32string>{U"turn : 42", U"ID Name", U"L\u00F6vmark \u00A2\u00FF\u2591"}));
  EXPECT_DOUBLE_EQ(layout.pageWidth, 595.28);
}

TEST(LayOutPrintJob, OnlyAListingHasHeadingsOnEverySheet) {
  std::string job = "one\r\ntwo\r\n";
  for (int i = 0; i < 200; ++i) job += "row\r\n";
  PageLayout listing = LayOutPrintJob(job, PrintJobKind::Listing, PaperSize::Letter);
  PageLayout page = LayOutPrintJob(job, PrintJobKind::Text, PaperSize::Letter);
  ASSERT_GT(listing.pages.size(), 1u);
  ASSERT_GT(page.pages.size(), 1u);
  EXPECT_EQ(listing.pages[1][0], U"one");
  EXPECT_EQ(page.pages[1][0], U"row");
  // A last line without its CR LF is a line all the same.
  EXPECT_EQ(LayOutPrintJob("a\r\nb", PrintJobKind::Text, PaperSize::Letter).pages[0],
            (std::vector<std::u32string>{U"a", U"b"}));
}

}  // namespace
