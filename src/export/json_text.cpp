/*
 * Builds the JSON text in one pass over the rows, with AppendString quoting both the column names
 * and the text cells.
 */
#include "export/json_text.h"

#include <string_view>

namespace {

void AppendString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    // As a signed char, a UTF-8 byte from 0x80 up would be negative and be taken for a control
    // character.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

std::string JsonText(const DataTable& table) {
  std::string out = "[";
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    // The comma goes before each row but the first, so none is left after the last.
    out += r == 0 ? "\n  {" : ",\n  {";
    const auto& row = table.rows[r];
    for (std::size_t i = 0; i < row.size() && i < table.columns.size(); ++i) {
      if (i != 0) out += ", ";
      AppendString(out, table.columns[i]);
      out += ": ";
      AppendDataValue(out, row[i], AppendString, "null");
    }
    out += '}';
  }
  out += table.rows.empty() ? "]\n" : "\n]\n";
  return out;
}
