#include "startup/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "game_writer.h"
#include "gamedata/game.h"
#include "history/history_place.h"
#include "platform/fake/fake_platform.h"
#include "scratch_dir.h"

namespace {

constexpr char kSpecMessage[] = "hullspec.dat, beamspec.dat, torpspec.dat or engspec.dat not found !!!\r\n";
constexpr char kNamesMessage[] = "planet.nm not found in .\r\n";

// A start directory and a game directory of one player without a password.
class StartupTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetPlatform();
    ASSERT_TRUE(std::filesystem::create_directory(start));
    ASSERT_TRUE(std::filesystem::create_directory(gameDir));
    inside.emplace(start);

    auto written = std::make_unique<Game>();
    WriteSpecFiles(gameDir, *written);
    WritePlanetNames(gameDir, *written);
    PlanetRecord planet;
    planet.set_planetId(1);
    planet.set_owner(1);
    WriteBytes(gameDir + "/pdata1.dat", RecordFileBytes(std::vector<PlanetRecord>{planet}));
    WriteBytes(gameDir + "/ship1.dat", RecordFileBytes(std::vector<ShipRecord>{}));
    WriteBytes(gameDir + "/bdata1.dat", RecordFileBytes(std::vector<BaseRecord>{}));
    GenRecord gen;
    SetPassword(gen, "OPENACCESS");
    WriteBytes(gameDir + "/gen1.dat", Bytes(gen.bytes.begin(), gen.bytes.end()));
  }
  void TearDown() override { ResetPlatform(); }
  int Run() {
    HistoryChoice noHistory;
    noHistory.noHistory = true;
    return RunStarledger(*game, gameDir, noHistory);
  }
  // The same directory, whichever way the system spells its path.
  bool InStartDirectory() { return std::filesystem::equivalent(std::filesystem::current_path(), start); }
  ScratchDir scratch;
  const std::string start = scratch.path + "/start";
  std::string gameDir = scratch.path + "/game";
  std::optional<InsideDir> inside;
  std::unique_ptr<Game> game = std::make_unique<Game>();
};

TEST_F(StartupTest, ChangesBackToTheStartDirectoryAtTheEnd) {
  Fake().keys = Keys("0");  // leaves the report menu of the only player
  EXPECT_EQ(Run(), 0);
  EXPECT_NE(Fake().screen.find("select output : "), std::string::npos);
  EXPECT_TRUE(InStartDirectory()) << std::filesystem::current_path();
}

// The tests that end a child process sit in a *DeathTest suite, labelled
// "death" in CTest.
using StartupDeathTest = StartupTest;

TEST_F(StartupDeathTest, AStartDirectoryThatWentAwayLeavesTheUsersStatus) {
  Fake().keys = Keys("0");
  // The current directory, removed under the program; Windows keeps a
  // current directory from being removed.
  if (rmdir(start.c_str()) != 0) GTEST_SKIP() << "the current directory cannot be removed here";
  // Run in a child: were the failed change back fatal, it would end the test program.
  EXPECT_EXIT(std::_Exit(Run()), testing::ExitedWithCode(0), "");
}

TEST_F(StartupTest, PlanetNamesMessageEndsInTheStartDirectory) {
  ASSERT_EQ(unlink((gameDir + "/planet.nm").c_str()), 0);
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Fake().screen, kNamesMessage);
  EXPECT_TRUE(InStartDirectory()) << std::filesystem::current_path();
}

TEST_F(StartupTest, SpecMessageWithoutAnythingElse) {
  ASSERT_EQ(unlink((gameDir + "/truehull.dat").c_str()), 0);
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Fake().screen, kSpecMessage);
}

TEST_F(StartupDeathTest, AFailedWriteOfTheSpecMessageIsIgnored) {
  ASSERT_EQ(unlink((gameDir + "/hullspec.dat").c_str()), 0);
  Fake().consoleWriteError = EIO;
  // Run in a child: were the failure fatal, it would end the test program.
  EXPECT_EXIT(std::_Exit(Run() == 1 ? 0 : 99), testing::ExitedWithCode(0), "");
}

TEST_F(StartupDeathTest, AFailedWriteOfThePlanetNamesMessageIsFatal) {
  ASSERT_EQ(unlink((gameDir + "/planet.nm").c_str()), 0);
  Fake().consoleWriteError = ENOSPC;
  EXPECT_EXIT(Run(), testing::ExitedWithCode(ENOSPC), "I/O error 28");
}

}  // namespace
