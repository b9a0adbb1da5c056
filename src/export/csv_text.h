#pragma once
// A data table as CSV (RFC 4180): a header row of the column names, then a
// line per row, every line ending in CR LF; a field that holds a comma, a
// double quote, a CR or an LF is quoted, its quotes doubled. Numbers are
// plain integers; an empty cell is an empty field.

#include <string>

#include "export/data_table.h"

std::string CsvText(const DataTable& table);
