/*
 * Turns the game into tables and the tables into files. WriteDataExport makes the folder, then
 * goes through kFiles in order, building each table and handing it to WriteDataFile, which picks
 * the text form and the file's extension. An error travels back as its number with the path it
 * belongs to, 0 meaning success.
 */
#include "export/data_export.h"

#include "export/base_data.h"
#include "export/csv_text.h"
#include "export/empire_data.h"
#include "export/json_text.h"
#include "export/planet_data.h"
#include "export/ship_data.h"
#include "platform/file_output.h"
#include "platform/io_result.h"
#include "platform/text_stream.h"

namespace {

using TableMaker = DataTable (*)(const Game&);

struct DataFile {
  const char* name;
  TableMaker table;
};

constexpr DataFile kFiles[] = {
    {"planets", PlanetData}, {"ships", ShipData}, {"bases", BaseData}, {"empire", EmpireData}};

// The outcome is taken once, after Close, so TakeIoResult has to stay the last step; 0 counts as
// written.
int WriteFile(const std::string& path, const std::string& text) {
  TextStream file;
  CreateTextFile(file, path);
  Write(file, text);
  Close(file);
  return TakeIoResult();
}

}  // namespace

ExportFailure WriteDataFile(const DataTable& table, const std::string& folder, const std::string& name,
                            DataFormat format, ReportEncoding encoding) {
  const bool csv = format == DataFormat::Csv;
  const std::string path = PathInFolder(folder, name + (csv ? ".csv" : ".json"));
  std::string text = csv ? CsvText(table) : JsonText(table);
  if (encoding == ReportEncoding::Utf8) text = WithLineFeeds(text);
  if (int error = WriteFile(path, text); error != 0) return {error, path};
  return {};
}

ExportFailure WriteDataExport(const Game& game, const std::string& folder, DataFormat format,
                              ReportEncoding encoding) {
  if (int error = CreateFolders(folder); error != 0) return {error, folder};
  for (const DataFile& file : kFiles) {
    // Each table is built just before its file is written, and files written before a failure stay
    // in the folder.
    if (ExportFailure failure = WriteDataFile(file.table(game), folder, file.name, format, encoding);
        failure.error != 0)
      return failure;
  }
  return {};
}
