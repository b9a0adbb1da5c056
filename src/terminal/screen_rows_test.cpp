/*
 * Checks the row count of single lines against the window's width, both ways a terminal may wrap
 * at its last column, and with bytes that would be controls elsewhere.
 */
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
  // The two kinds of wrapping part at exact multiples: 160 cells in 80 columns are 2 rows, or 3 if
  // the cursor moves on at once. Zero columns means no wrapping, so 500 cells stay 1 row.
  for (const Case& c : {
           Case{0, 80, false, 1},
           Case{79, 80, false, 1},
           Case{80, 80, false, 1},
           Case{81, 80, false, 2},
           Case{148, 80, false, 2},
           Case{160, 80, false, 2},
           Case{161, 80, false, 3},
           Case{148, 132, false, 2},
           Case{132, 132, false, 1},
           Case{79, 80, true, 1},
           Case{80, 80, true, 2},
           Case{160, 80, true, 3},
           Case{0, 80, true, 1},
           Case{500, 0, false, 1},
           Case{500, 0, true, 1},
       }) {
    SCOPED_TRACE(testing::Message() << c.width << " in " << c.columns
                                    << (c.wrapsAtLastColumn ? " at once" : ""));
    WindowSize window{25, c.columns, c.wrapsAtLastColumn};
    EXPECT_EQ(ScreenRowsOfLine(std::string(c.width, 'x') + "\r\n", window), c.rows);
    EXPECT_EQ(ScreenRowsOfLine(std::string(c.width, 'x'), window), c.rows);  // a prompt
  }
}

// A row's planet name may hold any byte, CR and LF among them: the console
// shows them as characters, one cell each.
TEST(ScreenRowsTest, ALineOfGameTextIsOneLineWhateverItsBytes) {
  WindowSize window{25, 80, false};
  // 13 cells up to "East", CR and LF included, and 60 blanks make 73, which fits in 80. With 20
  // more behind it the last CR LF counts as well: 95 cells, 2 rows.
  std::string row = " 12 Mor\r\nEast" + std::string(60, ' ') + "\r\n";
  EXPECT_EQ(ScreenRowsOfLine(row, window), 1);
  EXPECT_EQ(ScreenRowsOfLine(row + std::string(20, 'x'), window), 2);
  EXPECT_EQ(ScreenRowsOfLine("\r\n", window), 1);
}

}  // namespace
