#include "analysis/analysis_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "analysis/analysis_page.h"
#include "analysis/analysis_totals.h"
#include "analysis/derived_scores.h"
#include "analysis/fleet_pass.h"
#include "analysis/planet_pass.h"
#include "analysis/report_io.h"
#include "gamedata/game.h"
#include "goldens.h"
#include "platform/fake/fake_platform.h"
#include "platform/guarded_files.h"
#include "platform/io_result.h"
#include "platform/text_stream.h"
#include "scratch_dir.h"
#include "test_records.h"

namespace {

constexpr int kPlayer = 3;

// A small empire of player 3 at turn 42; every figure of its page is worked
// out in the comments (the page: golden::kSmallEmpirePage).
std::unique_ptr<Game> SmallEmpire() {
  auto game = std::make_unique<Game>();
  game->currentPlayer = kPlayer;
  game->genData.set_turnNumber(42);

  // Hull 1: 100 + 3 x 60 = 280, two engines, cargo 60; hull 2 costs nothing.
  // Engine 1: 50 + 3 x 16 = 98. Beam 1: 4 + 3 x 2 = 10. Torpedo 1: 15 + 9 =
  // 24 a torpedo; its launcher 7 + 3 x 3 = 16.
  SetTestParts(*game);

  // Planet 1: colonized by industry (200 + 104 > 300), score 200 + 104 + 110
  // = 414, colonist tax 1000 x 0.001 x 10 = 10. Mining with 40 mines:
  // 20, 8, 14, 36; rich in fuel (density 50) and duranium (35).
  PlanetRecord a;
  a.set_owner(kPlayer);
  a.set_planetId(1);
  a.set_mines(40);
  a.set_factories(26);
  a.set_defensePosts(10);
  a.set_colonistClans(1000);
  a.set_supplies(200);
  a.set_megacredits(500);
  a.set_colonistTax(10);
  const std::int32_t minedA[] = {100, 200, 300, 400};
  const std::int32_t groundA[] = {2000, 500, 1500, 1000};
  const std::int16_t densityA[] = {50, 20, 35, 90};
  // Planet 5: building a starbase (3486); natives of government 5 with 40000
  // clans at a safe tax of 6: quality 240; at tax 5 they pay 200, capped by
  // the 150 colonist clans. Colonized (500 + 480 > 300), score 980. Mining
  // with 100 mines: 10, 55, 99 capped to the ground's 10, 25; rich in
  // tritanium (55) and molybdenum (25).
  PlanetRecord b;
  b.set_owner(kPlayer);
  b.set_planetId(5);
  b.set_mines(100);
  b.set_factories(120);
  b.set_colonistClans(150);
  b.set_supplies(30);
  b.set_megacredits(70);
  b.set_buildBaseFlag(1);
  b.set_nativeGovernment(5);
  b.set_nativeClans(40000);
  b.set_nativeRace(1);
  b.set_nativeTax(5);
  const std::int32_t minedB[] = {7, 0, 0, 3};
  const std::int32_t groundB[] = {500, 3000, 10, 2000};
  const std::int16_t densityB[] = {10, 55, 99, 25};
  for (int k = kFuel; k <= kMolybdenum; ++k) {
    a.set_mined(k, minedA[k]);
    a.set_ground(k, groundA[k]);
    a.set_density(k, densityA[k]);
    b.set_mined(k, minedB[k]);
    b.set_ground(k, groundB[k]);
    b.set_density(k, densityB[k]);
  }
  game->planetTable[1] = a;
  game->planetTable[5] = b;
  PlanetRecord foreign = a;
  foreign.set_owner(kPlayer + 1);
  foreign.set_planetId(9);
  game->planetTable[9] = foreign;

  // Ship 1: freighter, 280 + 2 x 98 = 476, carrying 11 clans, 6 supplies,
  // 100 MC and 21/2/3/4 of the minerals.
  ShipRecord freighter;
  freighter.set_owner(kPlayer);
  freighter.set_shipId(1);
  freighter.set_hullType(1);
  freighter.set_engineType(1);
  freighter.set_cargoClans(10);
  freighter.set_cargoSupplies(5);
  freighter.set_shipMegacredits(100);
  freighter.set_cargoFuel(20);
  freighter.set_cargoTritanium(1);
  freighter.set_cargoDuranium(2);
  freighter.set_cargoMolybdenum(3);
  freighter.set_cargoBlock2({1, 1, 1, 1, 1, 1});
  // Ship 2: warship on the free hull: 2 beams 20, a launcher 16, 10 torpedoes 240.
  ShipRecord warship;
  warship.set_owner(kPlayer);
  warship.set_shipId(2);
  warship.set_hullType(2);
  warship.set_beamType(1);
  warship.set_beamCount(2);
  warship.set_torpedoType(1);
  warship.set_launcherCount(1);
  warship.set_ammunition(10);
  game->shipTable[1] = freighter;
  game->shipTable[2] = warship;
  ShipRecord stranger = freighter;
  stranger.set_owner(kPlayer + 1);
  game->shipTable[3] = stranger;

  // The starbase at planet 1: 3486 + 100 + 300 (levels 2 and 3) + 13 x 20 +
  // 20 x 10 = 4346; it stores 2 engines (196) and 5 torpedoes (120).
  BaseRecord base;
  base.set_owner(kPlayer);
  base.set_planetId(1);
  const std::int16_t levels[] = {1, 2, 1, 3};
  for (int i = 1; i <= 4; ++i) base.set_techLevel(i, levels[i - 1]);
  base.set_baseDefense(20);
  base.set_baseFighters(10);
  base.set_storedEngines(1, 2);
  base.set_storedTorpedoes(1, 5);
  game->baseTable[1] = base;
  return game;
}

// Its page, worked out from the figures above.
const std::string& kSmallEmpirePage = golden::kSmallEmpirePage;

const std::string kPrompt = "\r\nSelect output : (P)rinter, (F)ile or (S)creen :\r\n";

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class AnalysisReportTest : public testing::Test {
 protected:
  void SetUp() override { ResetPlatform(); }
  std::unique_ptr<Game> game = SmallEmpire();
  ScratchDir scratch;  // its path has 27 characters
  const std::string dir = scratch.path;
};

TEST_F(AnalysisReportTest, PageOfTheSmallEmpire) {
  AnalysisTotals totals = ComputeAnalysisTotals(*game);
  TextStream memory;
  OpenMemoryStream(memory);
  ReportIo io;
  WriteAnalysis(io, memory, game->genData.turnNumber(), totals);
  EXPECT_EQ(memory.buffer, kSmallEmpirePage);
}

TEST_F(AnalysisReportTest, ToAFile) {
  const std::string name = dir + "/a";
  Fake().keys = Keys("x1f");
  Fake().lines = {name};
  AnalysisReport(*game);
  EXPECT_EQ(FileText(name), kSmallEmpirePage);
  EXPECT_EQ(Fake().screen, kPrompt + "Name:" + name + "\r\n" + "\r\n");
  EXPECT_EQ(Fake().lineLimits, std::vector<std::size_t>{30});
  EXPECT_EQ(PendingIoError(), 0);
}

TEST_F(AnalysisReportTest, FileNameKeepsThirtyCharacters) {
  Fake().keys = Keys("F");
  Fake().lines = {dir + "/ab" + std::string(10, 'c')};  // 40 characters
  AnalysisReport(*game);
  EXPECT_EQ(FileText(dir + "/ab"), kSmallEmpirePage);
  EXPECT_EQ(access((dir + "/abcccccccccc").c_str(), F_OK), -1);
}

TEST_F(AnalysisReportTest, ToTheScreenAndWaitForAKey) {
  Fake().keys = Keys("sq");
  AnalysisReport(*game);
  EXPECT_EQ(Fake().screen, kPrompt + "\r\n" + kSmallEmpirePage);
  EXPECT_TRUE(Fake().keys.empty());
}

TEST_F(AnalysisReportTest, ToThePrinterAsOneTextJob) {
  Fake().keys = Keys("p");
  AnalysisReport(*game);
  ASSERT_EQ(Fake().printerJobs.size(), 1u);
  EXPECT_EQ(Fake().printerJobs[0].bytes, kSmallEmpirePage);
  EXPECT_EQ(Fake().printerJobs[0].kind, PrintJobKind::Text);
  EXPECT_EQ(Fake().screen, kPrompt + "\r\n");
}

TEST_F(AnalysisReportTest, PrinterOffEndsInIoProblemAndNextPageStillPrints) {
  Fake().printerReady = false;
  Fake().keys = Keys("P");
  AnalysisReport(*game);
  EXPECT_TRUE(Fake().printerJobs.empty());
  EXPECT_EQ(Fake().screen, kPrompt + "\r\n" + "i/o problem !\r\n");
  EXPECT_EQ(PendingIoError(), 0);

  Fake().printerReady = true;
  Fake().keys = Keys("P");
  AnalysisReport(*game);
  ASSERT_EQ(Fake().printerJobs.size(), 1u);
  EXPECT_EQ(Fake().printerJobs[0].bytes, kSmallEmpirePage);
}

TEST_F(AnalysisReportTest, PrintServiceRefusingTheJobEndsInIoProblem) {
  Fake().printerSubmitError = EIO;
  Fake().keys = Keys("P");
  AnalysisReport(*game);
  EXPECT_EQ(Fake().screen, kPrompt + "\r\n" + "i/o problem !\r\n");
  EXPECT_EQ(PendingIoError(), 0);
}

TEST_F(AnalysisReportTest, FileThatCannotBeCreatedWritesNothingOfThePage) {
  const std::string name = "/nonexistent-starledger/a.txt";
  Fake().keys = Keys("f");
  Fake().lines = {name};
  AnalysisReport(*game);
  // Not even the empty line before the page.
  EXPECT_EQ(Fake().screen, kPrompt + "Name:" + name + "\r\n" + "i/o problem !\r\n");
  EXPECT_EQ(PendingIoError(), 0);
}

TEST_F(AnalysisReportTest, GameFileIsRefusedAndKept) {
  const std::string gameFile = dir + "/pdata3.dat";
  std::ofstream(gameFile) << "planets";
  GuardFiles({dir}, {"pdata3.dat"});
  InsideDir inside(dir);
  Fake().keys = Keys("f");
  Fake().lines = {"pdata3.dat"};
  AnalysisReport(*game);
  EXPECT_EQ(Fake().screen, kPrompt + "Name:pdata3.dat\r\n" + "i/o problem !\r\n");
  std::ifstream in(gameFile);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "planets");
}

TEST_F(AnalysisReportTest, FullDiskEndsInIoProblem) {
  Fake().keys = Keys("f");
  Fake().lines = {"/dev/full"};
  AnalysisReport(*game);
  EXPECT_EQ(Fake().screen, kPrompt + "Name:/dev/full\r\n\r\ni/o problem !\r\n");
  EXPECT_EQ(PendingIoError(), 0);
}

// The menu clears the screen after the run: at a terminal "i/o problem !"
// stays until a key; scripted keys all reach the menu. A console that could
// not show the line has nothing to wait for.
TEST_F(AnalysisReportTest, IoProblemWaitsForAKeyOnlyAtATerminal) {
  struct Case {
    bool typed;
    std::string name;
    int consoleError;
    std::size_t keysLeft;
  };
  const std::string good = dir + "/a";
  const std::string bad = "/nonexistent-starledger/a.txt";
  for (const Case& c :
       {Case{true, bad, 0, 1}, Case{false, bad, 0, 2}, Case{true, good, 0, 2}, Case{true, good, EIO, 2}}) {
    ResetPlatform();
    Fake().keysAreTyped = c.typed;
    Fake().consoleWriteError = c.consoleError;
    Fake().keys = {CharacterKey('f'), SpecialKey(72), CharacterKey('1')};
    Fake().lines = {c.name};
    AnalysisReport(*game);
    EXPECT_EQ(Fake().keys.size(), c.keysLeft) << c.typed << " " << c.name << " " << c.consoleError;
  }
}

TEST_F(AnalysisReportTest, FailingConsoleDropsTheRunsOutputButStillWaitsForTheKey) {
  Fake().consoleWriteError = EIO;
  Fake().keys = Keys("sq");
  AnalysisReport(*game);  // returns: the run never ends the program
  EXPECT_TRUE(Fake().keys.empty());
  // Every failure of the run was taken; only the closing "i/o problem !",
  // which fails as well, leaves its error for the menu.
  EXPECT_EQ(PendingIoError(), EIO);
}

TEST_F(AnalysisReportTest, FailingConsoleReadsNoFileName) {
  Fake().consoleWriteError = EIO;
  const std::string name = dir + "/a";
  Fake().keys = Keys("f");
  Fake().lines = {name};
  AnalysisReport(*game);
  EXPECT_EQ(Fake().lines.size(), 1u);
  EXPECT_EQ(access(name.c_str(), F_OK), -1);
}

TEST(ReportIo, AfterTheFirstFailureNothingIsWrittenOrRead) {
  ResetPlatform();
  ReportIo io;
  TextStream memory;
  OpenMemoryStream(memory);
  ReportWriteLine(io, memory, "kept");
  Fake().consoleWriteError = EIO;
  ReportWrite(io, Console(), "lost");
  EXPECT_TRUE(io.failed);
  EXPECT_EQ(PendingIoError(), 0);  // taken: nothing left to end the program

  Fake().consoleWriteError = 0;
  Fake().lines = {"name"};
  ReportWriteLine(io, memory, "dropped");
  ReportWrite(io, Console(), "dropped");
  EXPECT_EQ(ReportReadLine(io, 30), "");
  EXPECT_EQ(Fake().lines.size(), 1u);
  EXPECT_EQ(memory.buffer, "kept\r\n");
  EXPECT_EQ(Fake().screen, "");
}

}  // namespace
