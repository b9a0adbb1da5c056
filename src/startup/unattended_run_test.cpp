/*
 * Makes whole unattended runs on a small game on disk and compares the exit status, the text on
 * standard error and the reports that come out. The fixture writes the game into a scratch
 * directory and drops the password variable; its tests then shape an UnattendedRun and hand it to
 * RunUnattended through Run. Game and report files are real, while screen, keys and standard
 * streams are those of Fake(), so a loop that compares them resets the platform for each case. The
 * last two tests need no files and call ChosenPlayer and ReportFileName directly.
 */
#include "startup/unattended_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_writer.h"
#include "gamedata/game.h"
#include "platform/fake/fake_platform.h"
#include "scratch_dir.h"
#include "startup/unattended_options.h"

// How the system joins a folder and a name.
#ifdef _WIN32
#define SEP "\\"
#else
// A macro and not a constant, so that it joins the string literals on either side of it in the
// expected lines.
#define SEP "/"
#endif

namespace {

void SetVariable(const char* name, const char* value) {
#ifdef _WIN32
  // An empty value removes the variable here, so null unsets it on both systems.
  _putenv_s(name, value == nullptr ? "" : value);
#else
  if (value == nullptr)
    unsetenv(name);
  else
    setenv(name, value, 1);
#endif
}

// Binary mode keeps CR bytes as they are in the file; the tests that look for '\r' or compare
// bytes depend on it.
std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A start directory holding the game directory "game" of player 1 (no
// password) and player 2 (password "pw2"), started inside the start directory.
class UnattendedRunTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetPlatform();
    // A password left in the tester's environment would otherwise open player 2 or change the
    // expected failure.
    SetVariable(kPasswordVariable, nullptr);
    ASSERT_TRUE(std::filesystem::create_directory(start));
    ASSERT_TRUE(std::filesystem::create_directory(gameDir));
    inside.emplace(start);
    WriteGame();
  }
  void WriteGame() {
    // Serves only to write the files. The run gets the fixture's own Game and has to load
    // everything from disk.
    auto written = std::make_unique<Game>();
    WriteSpecFiles(gameDir, *written);
    WritePlanetNames(gameDir, *written);
    for (int player : {1, 2}) {
      PlanetRecord planet;
      planet.set_planetId(static_cast<std::int16_t>(player));
      planet.set_owner(static_cast<std::int16_t>(player));
      const std::string n = std::to_string(player);
      WriteBytes(gameDir + "/pdata" + n + ".dat", RecordFileBytes(std::vector<PlanetRecord>{planet}));
      WriteBytes(gameDir + "/ship" + n + ".dat", RecordFileBytes(std::vector<ShipRecord>{}));
      WriteBytes(gameDir + "/bdata" + n + ".dat", RecordFileBytes(std::vector<BaseRecord>{}));
      GenRecord gen;
      // HasNoPassword accepts player 1's word, so that player passes the gate with nothing given.
      SetPassword(gen, player == 1 ? "OPENACCESS" : "pw2");
      WriteBytes(gameDir + "/gen" + n + ".dat", Bytes(gen.bytes.begin(), gen.bytes.end()));
    }
  }
  void TearDown() override {
    inside.reset();
    SetVariable(kPasswordVariable, nullptr);
    ResetPlatform();
  }
  // Player `player`'s analysis page into r.txt of the start directory.
  static UnattendedRun Analysis(int player) {
    UnattendedRun run;
    run.player = player;
    run.reports[kAnalysisReport] = true;
    run.output = "r.txt";
    return run;
  }
  int Run(const UnattendedRun& run, const std::string& gameArgument = "game") {
    // With history on, a failed recording could add a warning line to standard error, which the
    // tests compare whole.
    HistoryChoice noHistory;
    noHistory.noHistory = true;
    return RunUnattended(*game, run, gameArgument, noHistory);
  }
  // Declared first because the paths below are built from it; it is also destroyed last.
  ScratchDir scratch;
  const std::string start = scratch.path + "/start";
  const std::string gameDir = start + "/game";
  std::optional<InsideDir> inside;
  std::unique_ptr<Game> game = std::make_unique<Game>();
};

TEST_F(UnattendedRunTest, EachFailureHasItsStatusAndOneLine) {
  struct Case {
    // Compared word for word with the ifs in the loop: a new text without its own if changes
    // nothing.
    std::string change;  // what is done to the game first
    int player;
    std::string gameArgument;
    int status;
    std::string line;
  };
  const Case cases[] = {
      {"", 1, "game", 0, ""},
      {"", 1, "no-game", 66, "starledger: no-game: no such directory\n"},
      {"", 3, "game", 66, "starledger: player 3: no files here (game" SEP "pdata3.dat is missing)\n"},
      {"", 2, "game", 77,
       "starledger: player 2: has a password: give it with --password-file FILE or in "
       "STARLEDGER_PASSWORD\n"},
      {"rm engspec.dat", 1, "game", 66, "starledger: game" SEP "engspec.dat: missing\n"},
      {"cut planet.nm", 1, "game", 65,
       "starledger: game" SEP "planet.nm: too short: 100 bytes of the 10000 it must hold\n"},
      {"rm bdata1.dat", 1, "game", 66, "starledger: game" SEP "bdata1.dat: missing\n"},
      {"cut pdata1.dat", 1, "game", 65,
       "starledger: game" SEP "pdata1.dat: damaged: it holds fewer records than it counts\n"},
  };
  // WriteGame puts back what the case before removed or cut, and r.txt goes so that its presence
  // tells of this run alone.
  for (const Case& c : cases) {
    ResetPlatform();
    WriteGame();
    std::filesystem::remove(start + "/r.txt");
    if (c.change == "rm engspec.dat") std::filesystem::remove(gameDir + "/engspec.dat");
    if (c.change == "rm bdata1.dat") std::filesystem::remove(gameDir + "/bdata1.dat");
    if (c.change == "cut planet.nm") std::filesystem::resize_file(gameDir + "/planet.nm", 100);
    if (c.change == "cut pdata1.dat") std::filesystem::resize_file(gameDir + "/pdata1.dat", 50);
    EXPECT_EQ(Run(Analysis(c.player), c.gameArgument), c.status) << c.line;
    EXPECT_EQ(Fake().standardError, c.line);
    // These failures all come before MakeReports, so no report file may be left behind.
    EXPECT_EQ(std::filesystem::exists(start + "/r.txt"), c.status == 0) << c.line;
  }
}

TEST_F(UnattendedRunTest, ThePasswordVariableIsItsFirstLineWithoutItsLineEnd) {
  struct Case {
    const char* value;
    int status;
  };
  // PasswordLine cuts the value at its first line end, so "pw2\nother" opens the game as "pw2"
  // does. What remains must match whole and in case.
  const Case cases[] = {
      {"pw2", 0}, {"pw2\r\n", 0}, {"pw2\n", 0}, {"pw2\nother", 0}, {"pw", 77}, {"pw2x", 77}, {"PW2", 77},
  };
  for (const Case& c : cases) {
    ResetPlatform();
    SetVariable(kPasswordVariable, c.value);
    std::filesystem::remove(start + "/r.txt");
    EXPECT_EQ(Run(Analysis(2)), c.status) << c.value;
    EXPECT_EQ(Fake().standardError, c.status == 0 ? "" : "starledger: player 2: wrong password\n") << c.value;
  }
}

// Folders are created only for several reports. With one, the output is the file's own name, and
// its missing folder makes the opening fail.
TEST_F(UnattendedRunTest, AReportThatCannotBeCreatedIsStatus73) {
  UnattendedRun run = Analysis(1);
  run.output = "no-such-folder/r.txt";
  EXPECT_EQ(Run(run), 73);
  EXPECT_EQ(Fake().standardError, "starledger: no-such-folder/r.txt: No such file or directory\n");
}

// Two reports make the output a folder, which the run creates. UTF-8 sends both through the
// encoded route, made in memory and then converted, and their lines must end in LF alone.
TEST_F(UnattendedRunTest, SeveralReportsFillAFolderInUtf8WhenAsked) {
  UnattendedRun run = Analysis(1);
  run.reports[3] = true;
  run.showAll = true;
  run.output = "out/";
  run.encoding = ReportEncoding::Utf8;
  ASSERT_EQ(Run(run), 0) << Fake().standardError;
  const std::string listing = ReadAll(start + "/out/listing3.txt");
  const std::string analysis = ReadAll(start + "/out/analysis.txt");
  EXPECT_FALSE(listing.empty());
  EXPECT_FALSE(analysis.empty());
  EXPECT_EQ(listing.find('\r'), std::string::npos);
  EXPECT_EQ(analysis.find('\r'), std::string::npos);
}

TEST_F(UnattendedRunTest, StandardOutputTakesTheReportsBytes) {
  UnattendedRun run = Analysis(1);
  run.output = "r.txt";
  ASSERT_EQ(Run(run), 0);
  const std::string file = ReadAll(start + "/r.txt");
  run.output = "-";
  ASSERT_EQ(Run(run), 0);
  // The first run wrote only to its file, so this holds the second run's bytes and nothing else.
  EXPECT_EQ(Fake().standardOutput, file);
  EXPECT_FALSE(std::filesystem::exists(start + "/-"));
}

TEST_F(UnattendedRunTest, StandardOutputAtATerminalShowsTheReportsOnTheScreen) {
  struct Case {
    int report;
    const char* shown;  // a line of the report on the screen
  };
  const Case cases[] = {
      {3, "Scanned planets :"}, {kAnalysisReport, "Total score"}, {kShipsReport, "Foreign ships :"}};
  for (const Case& c : cases) {
    ResetPlatform();
    Fake().standardStreamsAreTerminal = true;
    // One key for the one closing prompt; the check that no keys are left shows that the prompt
    // waited for it.
    Fake().keys = Keys(" ");
    UnattendedRun run = Analysis(1);
    // Drops the analysis that Analysis() chose, or the other cases would show two reports.
    run.reports = {};
    run.reports[static_cast<std::size_t>(c.report)] = true;
    run.showAll = c.report == 3;
    run.output = "-";
    ASSERT_EQ(Run(run), 0) << c.report;
    EXPECT_EQ(Fake().standardOutput, "") << c.report;
    EXPECT_NE(Fake().screen.find(c.shown), std::string::npos) << c.report << Fake().screen;
    EXPECT_NE(Fake().screen.find("... press a key\r\n"), std::string::npos) << c.report;
    EXPECT_TRUE(Fake().keys.empty()) << c.report;
    // A printer run is never shown, whatever standard output is.
    run.output.clear();
    // RouteOf asks for the printer before the screen. The only key is used up by now, and the
    // screen is cleared so that the first run's prompt is not found again.
    run.printer = true;
    Fake().screen.clear();
    ASSERT_EQ(Run(run), 0) << c.report;
    EXPECT_EQ(Fake().screen.find("press a key"), std::string::npos) << c.report;
  }
}

TEST(UnattendedRunHelpers, TheChosenPlayerIsTheOneGivenOrTheOnlyOne) {
  struct Case {
    std::vector<int> present;
    int given;
    int chosen;
  };
  // With 3 and 10 present and none given, the loop keeps 3, meets 10 and returns -1. A given
  // player is returned unchecked, as 5 is where only 3 is present; OpenPlayer reports the missing
  // files later. Player 11 shows that the loop reaches the last one.
  const Case cases[] = {
      {{}, 0, 0}, {{7}, 0, 7}, {{3, 10}, 0, -1}, {{3, 10}, 10, 10}, {{3}, 5, 5}, {{11}, 0, 11},
  };
  for (const Case& c : cases) {
    auto game = std::make_unique<Game>();
    for (int player : c.present) game->playerPresent[static_cast<std::size_t>(player)] = true;
    UnattendedRun run;
    run.player = c.given;
    EXPECT_EQ(ChosenPlayer(*game, run), c.chosen) << c.given;
  }
}

TEST(UnattendedRunHelpers, EachReportHasItsFileName) {
  struct Case {
    std::vector<int> reports;
    std::string output;
    int report;
    std::string name;
  };
  // With two reports "out" gets a separator and "out/" no second one. A lone report, or "-" with
  // any number, gives the output back unchanged.
  const Case cases[] = {
      {{3}, "r.txt", 3, "r.txt"},
      {{7}, "dir/", 7, "dir/"},  // one report: the name as given
      {{1, 7}, "out", 1, "out" SEP "listing1.txt"},
      {{1, 7}, "out/", 7, "out/analysis.txt"},
      {{2, 6}, "a/b", 6, "a/b" SEP "listing6.txt"},
      {{1, 7}, "-", 7, "-"},
  };
  for (const Case& c : cases) {
    UnattendedRun run;
    for (int report : c.reports) run.reports[static_cast<std::size_t>(report)] = true;
    run.output = c.output;
    EXPECT_EQ(ReportFileName(run, c.report), c.name) << c.output << " " << c.report;
  }
}

}  // namespace
