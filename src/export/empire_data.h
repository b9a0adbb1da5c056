#pragma once
// empire.csv: one row, the turn and every figure of the analysis page, each
// in a column named after the page's label.

#include "export/data_table.h"

struct Game;

DataTable EmpireData(const Game& game);
