#pragma once
// What a print job is, as the report that makes it tells the printer: its
// title in the print service's list of jobs, and on a page printer the
// footer of each sheet, so a queue and a week's printouts tell jobs apart.

#include <string>
#include <string_view>

struct PrintJobDescription {
  std::string report;  // "listing 1", "analysis", "initialisation", ...
  int player = 0;      // 0 when no player is chosen
  int turn = 0;
};

// "starledger listing 1, player 2, turn 42"; the parts the job lacks are
// left out.
std::string PrintJobTitle(const PrintJobDescription& job);

// A sheet's footer before its number: the title and the date it printed.
std::string SheetFooterText(const PrintJobDescription& job, std::string_view date);
