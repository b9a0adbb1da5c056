#pragma once
// The player's data as files for a spreadsheet or a script: planets, ships,
// bases and empire, as CSV or JSON, in one folder.

#include <string>

#include "export/data_table.h"
#include "output/report_encoding.h"

struct Game;

enum class DataFormat { Csv, Json };

// What went wrong: the error number and the file or folder; 0 when every file
// was written.
struct ExportFailure {
  int error = 0;
  std::string path;
};

// Writes `table` as NAME.csv (or NAME.json) into the existing `folder`,
// replaced whole. The files are UTF-8 either way; `encoding` Utf8
// (--encoding utf-8) ends the CSV's lines in LF instead of RFC 4180's CR LF.
ExportFailure WriteDataFile(const DataTable& table, const std::string& folder, const std::string& name,
                            DataFormat format, ReportEncoding encoding);

// Makes `folder` (and any missing folder above it) and writes planets.csv,
// ships.csv, bases.csv and empire.csv (or .json) into it, each replaced
// whole, as WriteDataFile writes them. Stops at the first file that cannot
// be written.
ExportFailure WriteDataExport(const Game& game, const std::string& folder, DataFormat format,
                              ReportEncoding encoding);
