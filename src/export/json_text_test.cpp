/*
 * Compares whole JSON texts, brackets and line ends included. One test sends single cells through
 * a table of one column; the others check the order of members, the commas between rows and the
 * table without rows.
 */
#include "export/json_text.h"

#include <gtest/gtest.h>

namespace {

struct ValueCase {
  DataValue cell;
  const char* json;
};

TEST(JsonText, NumbersTextsAndEmptyCells) {
  const ValueCase cases[] = {
      {std::int64_t{-5}, "-5"},
      {std::int64_t{123456789012}, "123456789012"},
      {std::monostate{}, "null"},
      {std::string("Vanta"), "\"Vanta\""},
      {std::string("say \"hi\" \\ back"), "\"say \\\"hi\\\" \\\\ back\""},
      {std::string("tab\there\nnew\x01"), "\"tab\\u0009here\\u000anew\\u0001\""},
      {std::string("\xC3\xA9"), "\"\xC3\xA9\""},  // UTF-8 as it is
  };
  for (const ValueCase& c : cases) {
    DataTable table;
    table.columns = {"v"};
    table.rows = {{c.cell}};
    EXPECT_EQ(JsonText(table), std::string("[\n  {\"v\": ") + c.json + "}\n]\n") << c.json;
  }
}

TEST(JsonText, OneObjectPerRowInColumnOrder) {
  DataTable table;
  table.columns = {"id", "name"};
  // The second row's empty cell must keep its member, with null as the value.
  table.rows = {{std::int64_t{1}, std::string("A")}, {std::int64_t{2}, std::monostate{}}};
  EXPECT_EQ(JsonText(table), "[\n  {\"id\": 1, \"name\": \"A\"},\n  {\"id\": 2, \"name\": null}\n]\n");
}

TEST(JsonText, NoRowsIsAnEmptyArray) {
  DataTable table;
  table.columns = {"id"};
  EXPECT_EQ(JsonText(table), "[]\n");
}

}  // namespace
