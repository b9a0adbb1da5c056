#pragma once
// The player's data as files for a spreadsheet or a script: planets, ships,
// bases and empire, as CSV or JSON, in one folder.

#include <string>

#include "export/data_table.h"

struct Game;

enum class DataFormat { Csv, Json };

// What went wrong: the error number and the file or folder; 0 when every file
// was written.
struct ExportFailure {
  int error = 0;
  std::string path;
};

// Writes `table` as NAME.csv (or NAME.json) into the existing `folder`,
// replaced whole.
ExportFailure WriteDataFile(const DataTable& table, const std::string& folder, const std::string& name,
                            DataFormat format);

// Makes `folder` (and any missing folder above it) and writes planets.csv,
// ships.csv, bases.csv and empire.csv (or .json) into it, each replaced
// whole. Stops at the first file that cannot be written.
ExportFailure WriteDataExport(const Game& game, const std::string& folder, DataFormat format);
