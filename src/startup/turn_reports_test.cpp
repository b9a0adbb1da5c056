#include "startup/turn_reports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game_writer.h"
#include "gamedata/game.h"
#include "platform/fake/fake_platform.h"
#include "case_name.h"
#include "scratch_dir.h"
#include "startup/command_line.h"
#include "startup/unattended_options.h"

namespace {

constexpr int kPlayer = 3;

PlanetRecord Planet(int id, int owner, int clans) {
  PlanetRecord p;
  p.set_planetId(static_cast<std::int16_t>(id));
  p.set_owner(static_cast<std::int16_t>(owner));
  p.set_colonistClans(clans);
  return p;
}

// Writes player 3's four files of turn `turn` into `dir`.
void WriteTurn(const std::string& dir, int turn, const std::vector<PlanetRecord>& planets,
               const std::string& password) {
  std::filesystem::create_directories(dir);
  WriteBytes(dir + "/pdata3.dat", RecordFileBytes(planets));
  WriteBytes(dir + "/ship3.dat", RecordFileBytes(std::vector<ShipRecord>{}));
  WriteBytes(dir + "/bdata3.dat", RecordFileBytes(std::vector<BaseRecord>{}));
  GenRecord gen;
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
    game->planetTable[4] = Planet(4, kPlayer, 120);
    run.changes = true;
    run.output = "changes.txt";
    sources.gameDir = scratch.path;
  }
  void TearDown() override { ResetPlatform(); }

  ScratchDir scratch;
  InsideDir inside{scratch.path};
  std::unique_ptr<Game> game = std::make_unique<Game>();
  UnattendedRun run;
  TurnSources sources;
};

TEST_F(ChangesSinceFolder, TheReportOfTheTwoTurns) {
  WriteTurn(scratch.path + "/turn-7", 7, {Planet(4, kPlayer, 100)}, "OPENACCESS");
  run.since = "turn-7";
  const TurnReportText made = ChangesReportText(*game, run, std::nullopt, sources);
  ASSERT_FALSE(made.failure) << FailureLine(*made.failure);
  const std::string& report = made.text;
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
    run.since = dir;
    const TurnReportText made = ChangesReportText(*game, run, c.given, sources);
    EXPECT_EQ(made.failure ? ExitStatusOf(made.failure->kind) : 0, c.status);
    if (c.status != 0) {
      EXPECT_NE(made.failure->why.find("password"), std::string::npos) << made.failure->why;
      EXPECT_EQ(made.text, "");
    }
  }
}

TEST_F(ChangesSinceFolder, AFolderWithoutTheTurn) {
  std::filesystem::create_directories(scratch.path + "/empty");
  WriteTurn(scratch.path + "/short", 7, {Planet(4, kPlayer, 100)}, "OPENACCESS");
  WriteBytes(scratch.path + "/short/ship3.dat", Bytes{5, 0, 1});  // five ships promised, none there
  struct Case {
    const char* since;
    int status;
    const char* complaint;
  };
  const Case cases[] = {
      {"missing", 66, "starledger: missing: no such folder"},
      {"empty", 66, "starledger: empty: no pdata3.dat of player 3"},
      {"short", 65, "starledger: short: the files of player 3 cannot be read whole"},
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
  const TurnReportText made = ChangesReportText(*game, run, std::nullopt, sources);
  ASSERT_FALSE(made.failure);
  EXPECT_EQ(made.text, "No turn before turn 8 is recorded: the next turn's run shows the changes.\r\n");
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
    std::vector<const char*> argv = {"starledger"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    const std::string complaint = line.request == InfoRequest::UsageError ? line.usageError : "";
    EXPECT_EQ(complaint, c.complaint) << c.args[1];
  }
  const std::vector<const char*> argv = {"starledger", "--report", "3,changes,trends", "--show-all",
                                         "--output",   "o",        "--since",          "old"};
  const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  ASSERT_TRUE(line.unattended);
  EXPECT_TRUE(line.unattended->changes);
  EXPECT_TRUE(line.unattended->trends);
  EXPECT_TRUE(line.unattended->reports[3]);
  EXPECT_EQ(line.unattended->since, "old");
  EXPECT_EQ(ReportCount(*line.unattended), 3);
}

TEST(TurnReportOptions, SinceNamesATurnByDigitsOnly) {
  EXPECT_TRUE(SinceIsTurnNumber("9"));
  EXPECT_TRUE(SinceIsTurnNumber("00012"));
  EXPECT_FALSE(SinceIsTurnNumber("./9"));
  EXPECT_FALSE(SinceIsTurnNumber("9a"));
  EXPECT_FALSE(SinceIsTurnNumber("-3"));
  EXPECT_FALSE(SinceIsTurnNumber("123456"));  // no turn has so many digits
}

}  // namespace
