#pragma once
// A data table as JSON: one array holding an object per row, its members
// named as the columns, in their order. Numbers are plain integers, texts
// strings (UTF-8, control characters escaped), an empty cell null. One row a
// line, LF line ends.

#include <string>

#include "export/data_table.h"

std::string JsonText(const DataTable& table);
