#include "terminal/screen_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ScreenRowsTest, LinesTakeTheRowsTheyWrapInto) {
  struct Case {
    std::size_t width;
    int columns;
    bool wrapsAtLastColumn;
    int rows;
  };
  for (const Case& c : {
           Case{0, 80, false, 1},     Case{79, 80, false, 1},   Case{80, 80, false, 1},
           Case{81, 80, false, 2},    Case{148, 80, false, 2},  Case{160, 80, false, 2},
           Case{161, 80, false, 3},   Case{148, 132, false, 2}, Case{132, 132, false, 1},
           Case{79, 80, true, 1},     Case{80, 80, true, 2},    Case{160, 80, true, 3},
           Case{0, 80, true, 1},      Case{500, 0, false, 1},   Case{500, 0, true, 1},
       }) {
    SCOPED_TRACE(testing::Message() << c.width << " in " << c.columns << (c.wrapsAtLastColumn ? " at once" : ""));
    WindowSize window{25, c.columns, c.wrapsAtLastColumn};
    EXPECT_EQ(ScreenRowsOf(std::string(c.width, 'x') + "\r\n", window), c.rows);
  }
}

TEST(ScreenRowsTest, EachLineOfATextCountsOnItsOwn) {
  WindowSize window{25, 80, false};
  EXPECT_EQ(ScreenRowsOf("", window), 0);
  EXPECT_EQ(ScreenRowsOf("\r\nScanned planets :\r\n", window), 2);
  EXPECT_EQ(ScreenRowsOf(std::string(100, 'x') + "\r\n" + std::string(81, 'y') + "\r\n", window), 4);
  EXPECT_EQ(ScreenRowsOf("a prompt without its line end", window), 1);
}

}  // namespace
