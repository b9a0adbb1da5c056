#pragma once
// A table of the player's data as data: named columns, and rows whose cells
// are whole numbers, texts (UTF-8) or empty (a figure the reports do not show
// for that row). The CSV and JSON writers take it as it is.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using DataValue = std::variant<std::monostate, std::int64_t, std::string>;

// A cell as every data file writes it: a number as a plain integer, a text
// quoted by the file's `appendText`, an empty cell as the file's `empty`.
template <typename AppendText>
void AppendDataValue(std::string& out, const DataValue& cell, AppendText appendText, std::string_view empty) {
  if (const auto* number = std::get_if<std::int64_t>(&cell))
    out += std::to_string(*number);
  else if (const auto* text = std::get_if<std::string>(&cell))
    appendText(out, *text);
  else
    out += empty;
}

struct DataTable {
  std::vector<std::string> columns;
  std::vector<std::vector<DataValue>> rows;  // each as long as `columns`
};

// Builds a table row by row: the cells of the first row built name the
// columns. A row built with `namesOnly` names them and is dropped, so a table
// without rows still has its header.
struct RowBuilder {
  explicit RowBuilder(DataTable& into) : table(into) {}
  DataTable& table;
  bool namesOnly = false;
  std::vector<DataValue> cells;

  void Number(const char* column, std::int64_t value) { Add(column, value); }
  void Text(const char* column, std::string value) { Add(column, std::move(value)); }
  void Empty(const char* column) { Add(column, std::monostate{}); }
  // A yes/no as 1 or 0.
  void Flag(const char* column, bool value) { Add(column, value ? 1 : 0); }

  void Add(const char* column, DataValue value) {
    if (table.columns.size() == cells.size()) table.columns.emplace_back(column);
    cells.push_back(std::move(value));
  }
  // Ends the row.
  void End() {
    if (!namesOnly) table.rows.push_back(std::move(cells));
    cells.clear();
  }
};
