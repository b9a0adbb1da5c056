#pragma once
// The options of an unattended run: which reports of which player go where,
// and the answers to the questions the menus would ask. Each value is the
// key a player would press at that question.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "history/history_place.h"
#include "listings/planet_filter.h"
#include "output/report_encoding.h"

// The report menu's key of the analysis page; 1..6 are the listings.
constexpr int kAnalysisReport = 7;
// The ship and starbase reports, which no menu offers: --report ships, bases.
constexpr int kShipsReport = 8;
constexpr int kBasesReport = 9;
constexpr int kLastReport = kBasesReport;

struct UnattendedRun {
  int player = 0;                               // --player: 1..kPlayers; 0 when not given
  std::array<bool, kLastReport + 1> reports{};  // --report: index 1..7 the report menu's keys, then 8, 9
  std::string output;    // --output: a file for one report, a folder for several, - for standard output
  bool printer = false;  // --printer
  bool verbose = false;  // --verbose: a line on each job printed
  bool showAll = false;  // --show-all: "y" at "Show all planets (y/n) ?"
  int filterKey = -1;    // --filter: the filter menu's key 0..9; -1 when not given
  std::optional<std::int16_t> minimum;              // --minimum
  char minerals = 0;                                // --minerals: 'M', 'G' or 'A'; 0 when not given
  std::string passwordFile;                         // --password-file
  ReportEncoding encoding = ReportEncoding::Cp437;  // --encoding: of report files and standard output
  HistoryChoice history;                            // --no-history, --game-name: also at the menus
  bool listHistory = false;                         // --history
  std::string exportFolder;                         // --export: the folder of the data files
  char format = 0;                                  // --format: 'C' (csv) or 'J' (json); 0 when not given
  bool ownerGiven = false;                          // --owner
  OwnerChoice owner;                                // --owner: whose planets the listings show
  bool changes = false;                             // --report changes: what moved since an earlier turn
  bool trends = false;                              // --report trends: the recorded turns as an SVG picture
  std::string since;                                // --since: the earlier turn's number or folder
};

// One option of an unattended run; a new option is one entry of the table
// in unattended_options.cpp.
struct UnattendedOption {
  std::string_view name;
  bool takesValue;
  bool once;  // given twice is a usage error (--report adds up; a flag says the same twice)
  // Records `value` (empty for an option that takes none); the complaint
  // about a value that is no answer, or empty.
  std::string (*take)(UnattendedRun& run, std::string_view value);
  bool anyRun = false;  // also for the menus: alone it makes no unattended run
};

// The option `name` (before any "=VALUE"), or nullptr when it is none.
const UnattendedOption* FindUnattendedOption(std::string_view name);

// The environment variable that may hold the password.
constexpr char kPasswordVariable[] = "STARLEDGER_PASSWORD";

// The complaint about a question left unanswered or answered twice over, or
// a choice no chosen report asks for; empty when the run can go.
std::string CheckUnattendedRun(const UnattendedRun& run);

// Whether any of reports 1..6, the listings, is chosen.
bool HasListing(const UnattendedRun& run);

// How many reports are chosen.
int ReportCount(const UnattendedRun& run);

// Whether --since names a turn of the history (digits only) rather than a folder.
bool SinceIsTurnNumber(const std::string& since);

// Whether the reports go to standard output (--output -, or the system's
// name of it such as /dev/stdout).
bool ToStandardOutput(const UnattendedRun& run);
