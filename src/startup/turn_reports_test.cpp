#include "startup/turn_reports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game_writer.h"
#include "gamedata/game.h"
#include "platform/fake/fake_platform.h"
#include "case_name.h"
#include "scratch_dir.h"
#include "startup/unattended_options.h"

namespace {

constexpr int kPlayer = 3;

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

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
    run.output = output;
  }
  void TearDown() override { ResetPlatform(); }

  ScratchDir scratch;
  InsideDir inside{scratch.path};
  std::unique_ptr<Game> game = std::make_unique<Game>();
  UnattendedRun run;
  const std::string output = scratch.path + "/changes.txt";
};

TEST_F(ChangesSinceFolder, TheReportOfTheTwoTurns) {
  WriteTurn(scratch.path + "/turn-7", 7, {Planet(4, kPlayer, 100)}, "OPENACCESS");
  run.since = "turn-7";
  const TurnReportResult result = MakeChangesReport(*game, run, output, std::nullopt);
  ASSERT_FALSE(result.failure) << FailureLine(*result.failure);
  ASSERT_EQ(result.ioError, 0);
  const std::string report = FileText(output);
  EXPECT_TRUE(report.starts_with("turn :   8    changes since turn :   7\r\n\r\nPlanets gained : none\r\n"));
  EXPECT_NE(report.find("\r\n  4 Kesh             colonist clans                 100         120         +20\r\n"),
            std::string::npos);
  EXPECT_TRUE(report.ends_with("Starbases lost : none\r\n\r\n"));
  // The current directory is where it was.
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), scratch.path));
}

TEST_F(ChangesSinceFolder, TheEarlierTurnPassesItsOwnGate) {
  struct Case {
    const char* what;
    const char* stored;                 // the earlier turn's password
    std::optional<std::string> given;   // the run's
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
    const TurnReportResult result = MakeChangesReport(*game, run, output, c.given);
    EXPECT_EQ(result.failure ? ExitStatusOf(result.failure->kind) : 0, c.status);
    if (c.status != 0) {
      EXPECT_NE(result.failure->why.find("password"), std::string::npos) << result.failure->why;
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
    const TurnReportResult result = MakeChangesReport(*game, run, output, std::nullopt);
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(ExitStatusOf(result.failure->kind), c.status);
    EXPECT_EQ(FailureLine(*result.failure), c.complaint);
    EXPECT_FALSE(std::filesystem::exists(output));  // nothing written on a failure
  }
}

TEST_F(ChangesSinceFolder, NoEarlierTurnIsOneLine) {
  const TurnReportResult result = MakeChangesReport(*game, run, output, std::nullopt);
  ASSERT_FALSE(result.failure);
  EXPECT_EQ(FileText(output), "No turn before turn 8 is recorded: the next turn's run shows the changes.\r\n");
}

TEST_F(ChangesSinceFolder, AReportThatCannotBeWritten) {
  WriteTurn(scratch.path + "/turn-7", 7, {Planet(4, kPlayer, 100)}, "OPENACCESS");
  run.since = "turn-7";
  const TurnReportResult result = MakeChangesReport(*game, run, scratch.path + "/no/such/changes.txt", std::nullopt);
  EXPECT_FALSE(result.failure);
  EXPECT_NE(result.ioError, 0);
}

TEST(TurnReportOptions, ChangesTrendsAndSince) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> options;
    const char* complaint;  // of the first option refused, else of the whole run
  };
  const Case cases[] = {
      {{{"--report", "changes"}, {"--output", "c.txt"}}, ""},
      {{{"--report", "changes"}, {"--since", "9"}, {"--printer", ""}}, ""},
      {{{"--report", "7,changes,trends"}, {"--output", "out"}}, ""},
      {{{"--report", "trends"}, {"--output", "t.svg"}}, ""},
      {{{"--report", "trends"}, {"--printer", ""}}, "the trends picture is a file: give --output FILE.svg"},
      {{{"--report", "7"}, {"--since", "old"}, {"--output", "o"}}, "--since is for --report changes"},
      {{{"--report", "changes"}, {"--since", "a"}, {"--since", "b"}}, "--since is given twice: give each answer once"},
      {{{"--report", "changes"}, {"--since", ""}}, "--since takes a turn number or the folder of an earlier turn"},
      {{{"--report", "change"}}, "--report takes a report 1..7, a list such as 1,3,7, or all"},
  };
  for (const Case& c : cases) {
    UnattendedRun run;
    std::string complaint;
    for (const auto& [name, value] : c.options)
      if (complaint.empty()) complaint = TakeUnattendedOption(run, name, value);
    if (complaint.empty()) complaint = CheckUnattendedRun(run);
    EXPECT_EQ(complaint, c.complaint) << c.options[0].second;
  }
  UnattendedRun run;
  TakeUnattendedOption(run, "--report", "3,changes,trends");
  EXPECT_TRUE(run.changes);
  EXPECT_TRUE(run.trends);
  EXPECT_TRUE(run.reports[3]);
  EXPECT_EQ(ReportCount(run), 3);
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
