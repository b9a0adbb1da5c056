/*
 * Joins the EmpireData rows of the given turns, in their order, under the first turn's columns; no
 * turns give an empty table.
 */
#include "turns/history_table.h"

#include "export/empire_data.h"

DataTable HistoryTable(const std::vector<const Game*>& turns) {
  DataTable history;
  for (const Game* turn : turns) {
    DataTable empire = EmpireData(*turn);
    if (history.columns.empty()) history.columns = empire.columns;
    for (auto& row : empire.rows) history.rows.push_back(std::move(row));
  }
  return history;
}
