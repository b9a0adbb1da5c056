/*
 * Compares whole CSV texts byte for byte, so a stray quote or a line end without its CR fails too.
 * Single cells go through a table of two columns; the header alone and the line ends of several
 * rows have tests of their own.
 */
#include "export/csv_text.h"

#include <gtest/gtest.h>

namespace {

// The fixed 7 in the second column shows where the field under test ends: an empty cell gives the
// line ",7".
DataTable OneCell(DataValue cell) {
  DataTable table;
  table.columns = {"a", "b"};
  table.rows = {{std::move(cell), std::int64_t{7}}};
  return table;
}

struct CellCase {
  DataValue cell;
  const char* field;  // as it stands in the row, before ",7"
};

TEST(CsvText, QuotesOnlyWhatNeedsItAndDoublesQuotes) {
  const CellCase cases[] = {
      {std::string("plain"), "plain"},
      {std::string("two words"), "two words"},
      {std::string("a,b"), "\"a,b\""},
      {std::string("say \"hi\""), "\"say \"\"hi\"\"\""},
      {std::string("line\r\nbreak"), "\"line\r\nbreak\""},
      {std::string("lf\nonly"), "\"lf\nonly\""},
      {std::string("   "), "   "},  // a masked friendly code keeps its blanks
      {std::string("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9"},
      {std::string(""), ""},
      {std::monostate{}, ""},
      {std::int64_t{-32768}, "-32768"},
      {std::int64_t{2147483647}, "2147483647"},
      {std::int64_t{0}, "0"},
  };
  for (const CellCase& c : cases)
    EXPECT_EQ(CsvText(OneCell(c.cell)), std::string("a,b\r\n") + c.field + ",7\r\n") << c.field;
}

TEST(CsvText, HeaderAloneWhenThereAreNoRows) {
  DataTable table;
  table.columns = {"id", "name, full"};
  EXPECT_EQ(CsvText(table), "id,\"name, full\"\r\n");
}

TEST(CsvText, EveryRowOnItsOwnLine) {
  DataTable table;
  table.columns = {"id"};
  // The last row's one cell is empty, so its line is a bare CR LF and the text ends in two of
  // them.
  table.rows = {{std::int64_t{1}}, {std::int64_t{2}}, {std::monostate{}}};
  EXPECT_EQ(CsvText(table), "id\r\n1\r\n2\r\n\r\n");
}

}  // namespace
