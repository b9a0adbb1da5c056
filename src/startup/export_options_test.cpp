// The options of the data export, the owner choice and the fleet reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/command_line.h"

namespace {

// Puts the program name before `args` and the game folder after them: {"--player", "2"} is parsed
// as `starledger --player 2 game`. Taken by value, since both additions change the list.
CommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "starledger");
  args.push_back("game");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

// The brackets make an empty argument visible in a failure message: {"--export", ""} shows as
// [--export][].
std::string Shown(const std::vector<const char*>& args) {
  std::string shown;
  for (const char* arg : args) shown += std::string("[") + arg + "]";
  return shown;
}

// The complaint about `args`, or "" when they make a run.
std::string Complaint(const std::vector<const char*>& args) {
  // A request other than a usage error gives "" too, so where a run is needed the tests look at
  // `unattended` as well.
  CommandLine line = Parse(args);
  return line.request == InfoRequest::UsageError ? line.usageError : "";
}

// Compares each complaint as a whole, so a change of wording in the parser has to be made here as
// well.
TEST(ExportOptions, TheExportAloneOrBesideReports) {
  struct Case {
    std::vector<const char*> args;
    std::string complaint;
  };
  // --output, --printer, --show-all and --owner belong to reports, so beside the export alone each
  // is refused, while --encoding passes. With --report 7 added, --output is accepted. The export's
  // folder does not serve as a report's destination either: --report 3 beside it still asks where
  // the reports go.
  const Case cases[] = {
      {{"--export", "out"}, ""},
      {{"--export", "out", "--format", "json"}, ""},
      {{"--export=out", "--format=csv"}, ""},
      {{"--export", "out", "--report", "7", "--output", "a.txt"}, ""},
      {{"--export", ""}, "--export takes the name of a folder"},
      {{"--export", "a", "--export", "b"}, "--export is given twice: give each answer once"},
      {{"--export", "out", "--format", "xml"}, "--format takes csv or json"},
      {{"--export", "out", "--format", "CSV"}, "--format takes csv or json"},
      {{"--export", "out", "--format", "csv", "--format", "json"},
       "--format is given twice: give each answer once"},
      {{"--report", "7", "--output", "a", "--format", "json"}, "--format is the format of --export DIR"},
      {{"--export", "out", "--output", "a"},
       "--output and --printer say where reports go, and none is chosen (--export writes into its DIR)"},
      {{"--export", "out", "--printer"},
       "--output and --printer say where reports go, and none is chosen (--export writes into its DIR)"},
      {{"--export", "out", "--show-all"},
       "--show-all, --filter, --minimum and --minerals answer the listings' questions "
       "(reports 1 to 6), and none is chosen"},
      {{"--export", "out", "--owner", "own"},
       "--owner chooses the planets of the listings (reports 1 to 6), and none is chosen"},
      {{"--export", "out", "--encoding", "utf-8"}, ""},
      {{"--export", "out", "--report", "3"}, "where do the reports go? give --output PATH or --printer"},
      {{"--player", "2"},
       "no report chosen: give --report 1..7, ships, bases, changes or trends, a range such as 1-3, a list "
       "such as 1,3,7, or all; or --export DIR"},
  };
  for (const Case& c : cases) EXPECT_EQ(Complaint(c.args), c.complaint) << Shown(c.args);
  // An accepted line must also carry its values: json is kept as the letter 'J', and the folder
  // added by Parse arrives as the game argument.
  CommandLine line = Parse({"--export", "out", "--format", "json"});
  // Asserted, not just expected, because the next lines reach through `unattended`.
  ASSERT_TRUE(line.unattended);
  EXPECT_EQ(line.unattended->exportFolder, "out");
  EXPECT_EQ(line.unattended->format, 'J');
  EXPECT_EQ(line.gameArgument, "game");
}

TEST(ExportOptions, OwnerChoices) {
  struct Case {
    const char* value;
    OwnerKind kind;
    int player;
    bool valid;
  };
  // Both ends of the range are tried: 1 and 11 pass, 0 and 12 do not. "011" would be 11 by value
  // but is refused for its leading zero, and "99999999999" is too large for a 32-bit int, so it
  // must not wrap round into some player's number. For the refused values `kind` and `player` are
  // fillers that the loop never compares.
  const Case cases[] = {
      {"own", OwnerKind::Own, 0, true},      {"foreign", OwnerKind::Foreign, 0, true},
      {"none", OwnerKind::Unowned, 0, true}, {"1", OwnerKind::Player, 1, true},
      {"11", OwnerKind::Player, 11, true},   {"0", OwnerKind::Any, 0, false},
      {"12", OwnerKind::Any, 0, false},      {"011", OwnerKind::Any, 0, false},
      {"Own", OwnerKind::Any, 0, false},     {"", OwnerKind::Any, 0, false},
      {"-1", OwnerKind::Any, 0, false},      {"99999999999", OwnerKind::Any, 0, false},
  };
  for (const Case& c : cases) {
    // Report 3 is a listing and --show-all answers its questions, so the owner's value is the only
    // thing left to complain about.
    std::vector<const char*> args = {"--report", "3", "--printer", "--show-all", "--owner", c.value};
    CommandLine line = Parse(args);
    if (!c.valid) {
      EXPECT_EQ(line.usageError, "--owner takes own, foreign, none or a player 1..11") << c.value;
      continue;
    }
    ASSERT_TRUE(line.unattended) << c.value;
    EXPECT_EQ(line.request, InfoRequest::None) << c.value;
    EXPECT_EQ(line.unattended->owner.kind, c.kind) << c.value;
    EXPECT_EQ(line.unattended->owner.player, c.player) << c.value;
  }
  // Neither report 7 nor the ships report is one of the listings 1 to 6, so an owner has nothing
  // to choose there. The last line would be valid with one owner; only the repetition is refused.
  EXPECT_EQ(Complaint({"--report", "7", "--printer", "--owner", "own"}),
            "--owner chooses the planets of the listings (reports 1 to 6), and none is chosen");
  EXPECT_EQ(Complaint({"--report", "ships", "--printer", "--owner", "own"}),
            "--owner chooses the planets of the listings (reports 1 to 6), and none is chosen");
  EXPECT_EQ(Complaint({"--report", "3", "--printer", "--show-all", "--owner", "own", "--owner", "2"}),
            "--owner is given twice: give each answer once");
}

// The two fleet reports are asked for by name but kept under the numbers 8 and 9; the numbers
// themselves are refused on the command line.
TEST(ExportOptions, ShipsAndBasesAmongTheReports) {
  struct Case {
    const char* list;
    std::vector<int> reports;
  };
  // The expected numbers stand in ascending order, which the check of the first one below relies
  // on.
  const Case cases[] = {
      {"ships", {8}},
      {"bases", {9}},
      {"ships,bases", {8, 9}},
      {"7,ships", {7, 8}},
      {"all", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"1-3,bases", {1, 2, 3, 9}},
  };
  for (const Case& c : cases) {
    std::vector<const char*> args = {"--report", c.list, "--output", "out"};
    // A first number under 7 means a listing is among the reports, and a listing needs its
    // questions answered. For {7, 8} or {8, 9} the option has to stay away, since without a
    // listing it is itself refused.
    if (c.reports.front() < 7) args.push_back("--show-all");
    CommandLine line = Parse(args);
    ASSERT_TRUE(line.unattended) << c.list;
    EXPECT_EQ(line.request, InfoRequest::None) << c.list << ": " << line.usageError;
    std::vector<int> chosen;
    // Gathers the chosen numbers up to kLastReport, so a report chosen beyond the expected ones,
    // say by "all", fails the comparison too.
    for (int report = 1; report <= kLastReport; ++report)
      if (line.unattended->reports[static_cast<std::size_t>(report)]) chosen.push_back(report);
    EXPECT_EQ(chosen, c.reports) << c.list;
  }
  // One bad part refuses the whole list: "ships," fails although its first part is a valid name.
  for (const char* list : {"ship", "Ships", "8", "ships,", "9"})
    EXPECT_EQ(Complaint({"--report", list, "--output", "out"}),
              "--report takes a report 1..7, ships, bases, changes or trends, a range such as 1-3, "
              "a list such as 1,3,7, or all")
        << list;
  // The fleet reports ask the listings' questions no more than the analysis does.
  EXPECT_EQ(Complaint({"--report", "ships,bases", "--printer", "--show-all"}),
            "--show-all, --filter, --minimum and --minerals answer the listings' questions "
            "(reports 1 to 6), and none is chosen");
}

}  // namespace
