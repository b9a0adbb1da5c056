#include "fleet/fleet_sheet.h"

#include "output/paged_sheet.h"

void WriteFleetSheet(ReportSink& sink, const FleetSheet& sheet) {
  std::vector<std::string> rows = sheet.ownRows;
  rows.push_back(sheet.totals);
  rows.emplace_back();
  rows.push_back(sheet.foreignCaption);
  rows.insert(rows.end(), sheet.foreignRows.begin(), sheet.foreignRows.end());
  WritePagedSheet(sink, {sheet.headings[0], sheet.headings[1]}, rows);
}
