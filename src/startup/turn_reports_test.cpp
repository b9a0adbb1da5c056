/*
 * Tests the reports over turns and the command line options that choose them. The first fixture
 * holds turn 8 of player 3 in memory and writes other turns as real files into a scratch
 * directory, which is also the current one; a test sets run.since and checks the text or the
 * failure that comes back. The derived fixture adds recorded turns: their folders are on disk, but
 * the list in sources is filled by hand, so FindTurnSources is not run. The option tests need no
 * fixture and only parse arguments.
 */
#include "startup/turn_reports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game_writer.h"
#include "gamedata/game.h"
#include "platform/fake/fake_platform.h"
#include "platform/game_files.h"
#include "case_name.h"
#include "scratch_dir.h"
#include "startup/command_line.h"
#include "startup/unattended_options.h"

namespace {

// WriteTurn's file names and the expected messages spell out player 3 themselves, so this number
// cannot change alone.
constexpr int kPlayer = 3;

// A file that cannot be read gives empty text, so the caller's checks on the content fail instead
// of reading a missing value.
std::string ReadText(const std::string& path) {
  auto bytes = ReadGameFile(path, 1 << 20);
  return bytes ? std::string(bytes->begin(), bytes->end()) : "";
}

PlanetRecord Planet(int id, int owner, int clans) {
  PlanetRecord p;
  // The id and the owner are narrowed to 16 bits, so callers must pass values that fit.
  p.set_planetId(static_cast<std::int16_t>(id));
  p.set_owner(static_cast<std::int16_t>(owner));
  p.set_colonistClans(clans);
  return p;
}

// Writes player 3's four files of turn `turn` into `dir`.
void WriteTurn(const std::string& dir, int turn, const std::vector<PlanetRecord>& planets,
               const std::string& password) {
  // Makes missing parents too, which history/turn-5 needs, and accepts a folder that is already
  // there.
  std::filesystem::create_directories(dir);
  WriteBytes(dir + "/pdata3.dat", RecordFileBytes(planets));
  WriteBytes(dir + "/ship3.dat", RecordFileBytes(std::vector<ShipRecord>{}));
  WriteBytes(dir + "/bdata3.dat", RecordFileBytes(std::vector<BaseRecord>{}));
  GenRecord gen;
  // The password goes into the turn's own gen file, so each folder written here can have a
  // different gate. The tests use OPENACCESS for a turn that opens with no password given.
  SetPassword(gen, password);
  gen.set_turnNumber(static_cast<std::int16_t>(turn));
  WriteBytes(dir + "/gen3.dat", Bytes(gen.bytes.begin(), gen.bytes.end()));
}

// Turn 8 of player 3, open in the program, and a copy of turn 7 beside it.
class ChangesSinceFolder : public testing::Test {
 protected:
  void SetUp() override {
    ResetPlatform();
    game->currentPlayer = kPlayer;
    game->genData.set_turnNumber(8);
    game->planetNames[4] = MakePlanetName("Kesh");
    // These 120 clans are the current side of each comparison: against a turn written with 100 the
    // report shows +20, against one with 700 it shows -580.
    game->planetTable[4] = Planet(4, kPlayer, 120);
    run.changes = true;
    run.output = "changes.txt";
    // A --since folder makes ChangesReportText guard this directory along with the folder itself.
    sources.gameDir = scratch.path;
  }
  void TearDown() override { ResetPlatform(); }

  ScratchDir scratch;
  // Must stay below scratch: members are built in the order of their declaration, and this one
  // takes its path.
  InsideDir inside{scratch.path};
  std::unique_ptr<Game> game = std::make_unique<Game>();
  UnattendedRun run;
  TurnSources sources;
};

TEST_F(ChangesSinceFolder, TheReportOfTheTwoTurns) {
  WriteTurn(scratch.path + "/turn-7", 7, {Planet(4, kPlayer, 100)}, "OPENACCESS");
  // Not all digits, so it is taken as a folder, relative to the current directory, and
  // sources.turns is not consulted.
  run.since = "turn-7";
  const TurnReportText made = ChangesReportText(*game, run, std::nullopt, sources);
  ASSERT_FALSE(made.failure) << FailureLine(*made.failure);
  const std::string& report = made.text;
  // Planet 4 has the same owner in both turns, so it is neither gained nor lost and shows up only
  // through its changed clans.
  EXPECT_TRUE(report.starts_with("turn :   8    changes since turn :   7\r\n\r\nPlanets gained : none\r\n"));
  EXPECT_NE(
      report.find("\r\n  4 Kesh             colonist clans                 100         120         +20\r\n"),
      std::string::npos);
  EXPECT_TRUE(report.ends_with("Starbases lost : none\r\n\r\n"));
  // The current directory is where it was.
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), scratch.path));
}

TEST_F(ChangesSinceFolder, TheEarlierTurnPassesItsOwnGate) {
  struct Case {
    const char* what;
    const char* stored;                // the earlier turn's password
    std::optional<std::string> given;  // the run's
    int status;
  };
  const Case cases[] = {
      {"no password then", "OPENACCESS", std::nullopt, 0},
      {"the same password", "old", std::string("old"), 0},
      {"none given", "old", std::nullopt, 77},
      {"another password then", "old", std::string("new"), 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = scratch.path + "/" + CaseName(c.what);
    WriteTurn(dir, 7, {Planet(4, kPlayer, 100)}, c.stored);
    // A full path holds slashes, so it can never be read as a turn number.
    run.since = dir;
    const TurnReportText made = ChangesReportText(*game, run, c.given, sources);
    // A report without a failure counts as status 0, which lets one table hold both outcomes.
    EXPECT_EQ(made.failure ? ExitStatusOf(made.failure->kind) : 0, c.status);
    if (c.status != 0) {
      EXPECT_NE(made.failure->why.find("password"), std::string::npos) << made.failure->why;
      EXPECT_EQ(made.text, "");
    }
  }
}

TEST_F(ChangesSinceFolder, AFolderThatHoldsNoEarlierTurn) {
  std::filesystem::create_directories(scratch.path + "/empty");
  WriteTurn(scratch.path + "/short", 7, {Planet(4, kPlayer, 100)}, "OPENACCESS");
  WriteBytes(scratch.path + "/short/ship3.dat", Bytes{5, 0, 1});  // five ships promised, none there
  // The turn number comes from the gen file, not from the folder's name. The test is earlier <
  // current, so 8 < 8 fails just as 9 < 8 does, and both are usage errors (64) rather than missing
  // input (66).
  WriteTurn(scratch.path + "/same", 8, {Planet(4, kPlayer, 100)}, "OPENACCESS");
  WriteTurn(scratch.path + "/later", 9, {Planet(4, kPlayer, 100)}, "OPENACCESS");
  struct Case {
    const char* since;
    int status;
    const char* complaint;
  };
  const Case cases[] = {
      {"missing", 66, "starledger: missing: no such folder"},
      {"empty", 66, "starledger: empty: no pdata3.dat of player 3"},
      {"short", 65, "starledger: short: the files of player 3 cannot be read whole"},
      {"same", 64, "starledger: same: holds turn 8, not earlier than the current turn 8"},
      {"later", 64, "starledger: later: holds turn 9, not earlier than the current turn 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.since);
    run.since = c.since;
    const TurnReportText made = ChangesReportText(*game, run, std::nullopt, sources);
    ASSERT_TRUE(made.failure);
    EXPECT_EQ(ExitStatusOf(made.failure->kind), c.status);
    EXPECT_EQ(FailureLine(*made.failure), c.complaint);
  }
}

TEST_F(ChangesSinceFolder, NoEarlierTurnIsOneLine) {
  // With run.since empty and no recorded turns, having nothing to compare is an ordinary one-line
  // report, not a failure. historyKept only chooses how the line ends.
  const TurnReportText made = ChangesReportText(*game, run, std::nullopt, sources);
  ASSERT_FALSE(made.failure);
  EXPECT_EQ(made.text, "No turn before turn 8 is recorded, nor will be: the history is off.\r\n");
  sources.historyKept = true;
  EXPECT_EQ(ChangesReportText(*game, run, std::nullopt, sources).text,
            "No turn before turn 8 is recorded: the next turn's run shows the changes.\r\n");
}

// Turns 5, 6, 7 and 9 of player 3 kept in a history, 100 clans more each
// turn; turn 6 with another password. Turn 8 is open in the program.
class ChangesSinceRecordedTurn : public ChangesSinceFolder {
 protected:
  void SetUp() override {
    // Comes first, because it resets the platform and opens turn 8, on which the rest builds.
    ChangesSinceFolder::SetUp();
    sources.historyKept = true;
    // Ascending, as TurnSources requires. Turn 9 lies after the open turn, so that a search for
    // the latest earlier turn has something to pass over.
    for (int turn : {5, 6, 7, 9}) {
      const std::string folder = scratch.path + "/history/turn-" + std::to_string(turn);
      WriteTurn(folder, turn, {Planet(4, kPlayer, 100 * turn)}, turn == 6 ? "other" : "OPENACCESS");
      sources.turns.push_back({turn, folder});
    }
  }
  // The changes report's line of colonist clans, or empty.
  static std::string ClansLine(const std::string& report) {
    const auto at = report.find("colonist clans");
    // Cuts from the label up to the line's CR, leaving out the planet's number and name before it.
    return at == std::string::npos ? "" : report.substr(at, report.find('\r', at) - at);
  }
};

TEST_F(ChangesSinceRecordedTurn, SinceTheLatestEarlierTurnOrTheOneNamed) {
  struct Case {
    const char* since;
    const char* firstLine;
    const char* clans;
  };
  // The last column is now minus then: 120 - 700 = -580 and 120 - 500 = -380. "05" finds turn 5
  // because the text is compared as a number.
  const Case cases[] = {
      // The latest before 8 is 7, not 9.
      {"", "turn :   8    changes since turn :   7",
       "colonist clans                 700         120        -580"},
      {"5", "turn :   8    changes since turn :   5",
       "colonist clans                 500         120        -380"},
      {"05", "turn :   8    changes since turn :   5",
       "colonist clans                 500         120        -380"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.since);
    run.since = c.since;
    const TurnReportText made = ChangesReportText(*game, run, std::nullopt, sources);
    ASSERT_FALSE(made.failure) << FailureLine(*made.failure);
    EXPECT_EQ(made.text.substr(0, made.text.find('\r')), c.firstLine);
    EXPECT_EQ(ClansLine(made.text), c.clans);
  }
}

TEST_F(ChangesSinceRecordedTurn, ATurnNotRecordedOrNotOpened) {
  struct Case {
    const char* since;
    int status;
    const char* line;
  };
  // The turn is compared with the current one before it is looked up, so 10 is refused as not
  // earlier although it is not recorded either. Turn 6 passes both steps and fails only on
  // opening; its message then names the recorded turn in place of the folder.
  const Case cases[] = {
      {"4", 66, "starledger: turn 4: not recorded for player 3 (recorded: 5, 6, 7, 9)"},
      // Recorded, but not earlier than turn 8: the current turn or a later one.
      {"9", 64, "starledger: turn 9: not earlier than the current turn 8"},
      {"08", 64, "starledger: turn 8: not earlier than the current turn 8"},
      {"10", 64, "starledger: turn 10: not earlier than the current turn 8"},
      {"6", 77, "starledger: recorded turn 6: the password does not open that turn of player 3"},
  };
  for (const Case& c : cases) {
    run.since = c.since;
    const TurnReportText made = ChangesReportText(*game, run, std::nullopt, sources);
    ASSERT_TRUE(made.failure) << c.since;
    EXPECT_EQ(ExitStatusOf(made.failure->kind), c.status);
    EXPECT_EQ(FailureLine(*made.failure), c.line);
  }
  // Turn 4 is earlier than 8, so the lookup is reached and fails. That the history is off is told
  // before any list of recorded turns.
  run.since = "4";
  sources.historyKept = false;
  sources.turns.clear();
  EXPECT_EQ(FailureLine(*ChangesReportText(*game, run, std::nullopt, sources).failure),
            "starledger: turn 4: the history is off: no turn is recorded");
}

TEST_F(ChangesSinceRecordedTurn, TheTrendsOfEveryTurnThatOpens) {
  // A turn that does not open is no failure of the picture: it costs a warning on standard error,
  // and the other turns are still drawn.
  const TurnReportText made = TrendsPictureText(*game, std::nullopt, sources);
  ASSERT_FALSE(made.failure);
  // Turns 5, 7, 8 (the open one) and 9; 6 does not open to this password.
  EXPECT_NE(made.text.find("<title>Player 3, turns 5 to 9</title>"), std::string::npos);
  // The angle brackets tie each number to a whole text element, so a 5 within some coordinate does
  // not count.
  for (const char* turn : {">5<", ">7<", ">8<", ">9<"})
    EXPECT_NE(made.text.find(turn), std::string::npos) << turn;
  EXPECT_EQ(made.text.find(">6<"), std::string::npos);
  EXPECT_NE(Fake().standardError.find("starledger: recorded turn 6: warning: left out of the picture: "
                                      "the password does not open that turn of player 3"),
            std::string::npos)
      << Fake().standardError;
}

TEST(TurnReportOptions, ChangesTrendsAndSince) {
  struct Case {
    std::vector<const char*> args;
    const char* complaint;  // empty: the run can go
  };
  const Case cases[] = {
      {{"--report", "changes", "--output", "c.txt"}, ""},
      {{"--report", "changes", "--since", "9", "--printer"}, ""},
      {{"--report", "7,changes,trends", "--output", "out"}, ""},
      {{"--report", "trends", "--output", "t.svg"}, ""},
      {{"--report", "trends", "--printer"}, "the trends picture is a file: give --output FILE.svg"},
      {{"--report", "7", "--since", "old", "--output", "o"}, "--since is for --report changes"},
      {{"--report", "changes", "--since", "a", "--since", "b", "--output", "o"},
       "--since is given twice: give each answer once"},
      {{"--report", "changes", "--since=", "--output", "o"},
       "--since takes a turn number or the folder of an earlier turn"},
      {{"--report", "change", "--output", "o"},
       "--report takes a report 1..7, ships, bases, changes or trends, a range such as 1-3, a list "
       "such as 1,3,7, or all"},
  };
  for (const Case& c : cases) {
    // The program's name takes the first place, as in main's argv; the options follow it.
    std::vector<const char*> argv = {"starledger"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    // usageError is looked at only when the request is a usage error; any other outcome counts as
    // no complaint.
    const std::string complaint = line.request == InfoRequest::UsageError ? line.usageError : "";
    EXPECT_EQ(complaint, c.complaint) << c.args[1];
  }
  const std::vector<const char*> argv = {"starledger", "--report", "3,changes,trends", "--show-all",
                                         "--output",   "o",        "--since",          "old"};
  const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  // Stops the test here if there is no unattended run, since the lines below dereference it.
  ASSERT_TRUE(line.unattended);
  EXPECT_TRUE(line.unattended->changes);
  EXPECT_TRUE(line.unattended->trends);
  EXPECT_TRUE(line.unattended->reports[3]);
  EXPECT_EQ(line.unattended->since, "old");
  // Report 3, changes and trends count as one each; --show-all and --since add nothing.
  EXPECT_EQ(ReportCount(*line.unattended), 3);
}

TEST(TurnReportOptions, SinceNamesATurnByDigitsOnly) {
  EXPECT_TRUE(SinceIsTurnNumber("9"));
  EXPECT_TRUE(SinceIsTurnNumber("00012"));
  // A folder whose name is all digits can still be given this way: the ./ makes it a path.
  EXPECT_FALSE(SinceIsTurnNumber("./9"));
  EXPECT_FALSE(SinceIsTurnNumber("9a"));
  EXPECT_FALSE(SinceIsTurnNumber("-3"));
  // The limit on digits also matters to the callers that pass the text to std::stoi, which throws
  // when a number does not fit an int.
  EXPECT_FALSE(SinceIsTurnNumber("123456"));  // no turn has so many digits
}

TEST_F(ChangesSinceRecordedTurn, HistoryOfEveryTurnThatOpensInEmpireColumns) {
  for (DataFormat format : {DataFormat::Csv, DataFormat::Json}) {
    // Done for each format, so that the warning sought at the end is from this pass and not left
    // over from the one before.
    ResetPlatform();
    const ExportFailure failure =
        WriteHistoryExport(*game, scratch.path, format, ReportEncoding::Cp437, std::nullopt, sources);
    ASSERT_EQ(failure.error, 0) << failure.path;
    const bool csv = format == DataFormat::Csv;
    const std::string text = ReadText(scratch.path + (csv ? "/history.csv" : "/history.json"));
    // empire.csv's columns, the turn first; a row for turns 5, 7, 8 (the
    // open one, 120 clans) and 9, not 6, which does not open.
    if (csv) {
      EXPECT_TRUE(text.starts_with("turn,mined_fuel,")) << text.substr(0, 40);
      std::vector<std::string> rows;
      // Takes the text up to the next CR LF, then steps over those two bytes. The CR LF of the
      // last row brings the position to the end, so no empty row is added.
      for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        rows.push_back(text.substr(at, end - at));
        at = end + 2;
      }
      // The header and four turns.
      ASSERT_EQ(rows.size(), 5u);
      const char* const turns[] = {"5,", "7,", "8,", "9,"};
      for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(rows[i + 1].starts_with(turns[i])) << rows[i + 1];
    } else {
      for (const char* turn : {"{\"turn\": 5,", "{\"turn\": 7,", "{\"turn\": 8,", "{\"turn\": 9,"})
        EXPECT_NE(text.find(turn), std::string::npos) << turn;
      EXPECT_EQ(text.find("{\"turn\": 6,"), std::string::npos);
    }
    // The commas on both sides make each figure match a whole field. 120 comes from the game in
    // memory, the others from the files at 100 clans times the turn.
    const char* const clans[] = {",500,", ",700,", ",120,", ",900,"};
    if (csv) {
      for (const char* figure : clans) EXPECT_NE(text.find(figure), std::string::npos) << figure;
    }
    // Stops at the dot, so the same text fits the csv and the json warning.
    EXPECT_NE(Fake().standardError.find("recorded turn 6: warning: left out of history."), std::string::npos);
  }
}

}  // namespace
