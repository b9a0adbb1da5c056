#pragma once
// history.csv: a row for each turn, with the figures empire.csv holds for one.

#include <vector>

#include "export/data_table.h"

struct Game;

// The empire figures of each of `turns` (one loaded game a turn, ascending),
// in empire.csv's columns.
DataTable HistoryTable(const std::vector<const Game*>& turns);
