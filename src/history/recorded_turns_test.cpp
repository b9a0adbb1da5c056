/*
 * Checks the reading side of the history: which turns, players and games it lists, which earlier
 * turn it picks, which password opens a kept turn and when a kept turn counts as whole. Apart from
 * the LatestTurnBefore cases, which use a hand-made list, the tests write game files into a
 * scratch folder, record them through RecordPlayerTurn and then read back what was stored. The
 * recorder takes its files from the current directory, so the fixture has to enter the game's
 * folder before a turn is recorded.
 */
#include "history/recorded_turns.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "history/history_test_game.h"
#include "history/turn_recording.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

std::vector<int> TurnNumbers(const std::vector<RecordedTurn>& turns) {
  std::vector<int> numbers;
  numbers.reserve(turns.size());
  for (const RecordedTurn& turn : turns) numbers.push_back(turn.turn);
  return numbers;
}

class RecordedTurnsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folder has to exist before InsideDir is given it; `inside` is an optional so that this
    // can wait until here.
    fs::create_directory(gameDir);
    inside.emplace(gameDir);
    place = ScratchHistory(scratch.path + "/history");
  }
  // A fatal assertion in a helper returns from the helper alone; the test that called it carries
  // on.
  void RecordTurnOfPlayerTwo(int turn, int megacredits = 100, const std::string& password = "star2") {
    WritePlayerTwoTurn(gameDir, turn, megacredits, password);
    ASSERT_NE(RecordPlayerTurn(place, 2).result, Recording::Failed);
  }
  // Worked out from `place` at each call, so it follows a changed game name. "player-2" is spelled
  // out to hold the layout to a fixed name.
  std::string PlayerFolder() {
    std::string real;
    return GameFolder(place, *CurrentGame(place, real)) + "/player-2";
  }
  ScratchDir scratch;
  // Built from scratch.path, so `scratch` must stay declared above it.
  const std::string gameDir = scratch.path + "/game";
  std::optional<InsideDir> inside;
  HistoryPlace place;
};

TEST_F(RecordedTurnsTest, ListsTheTurnsInTheirOrderAndNothingElse) {
  // Recorded out of order on purpose. Sorted as text the folders would come as turn-10, turn-2,
  // turn-9, so 2, 9, 10 can only come from comparing numbers.
  for (int turn : {10, 9, 2}) RecordTurnOfPlayerTwo(turn);
  // Work in progress, a spelling of no turn, and a file are no turns.
  for (const char* name : {".new-1.1", "turn-07", "turn-x", "notes"})
    fs::create_directory(PlayerFolder() + "/" + name);
  // The name is a proper turn name, so 11 stays out of the list only if the entry's kind is
  // checked too.
  std::ofstream(PlayerFolder() + "/turn-11") << "a file";
  std::vector<RecordedTurn> turns = RecordedTurnsOfCurrentGame(place, 2);
  EXPECT_EQ(TurnNumbers(turns), (std::vector<int>{2, 9, 10}));
  EXPECT_EQ(fs::path(turns[0].folder), fs::path(PlayerFolder()) / "turn-2");
  EXPECT_EQ(fs::path(RecordedFile(turns[0], PlayerFile::Ships, 2)),
            fs::path(PlayerFolder()) / "turn-2" / "ship2.dat");
  EXPECT_TRUE(RecordedTurnsOfCurrentGame(place, 3).empty());
}

TEST(LatestTurnBefore, TakesTheLatestEarlierTurn) {
  const std::vector<RecordedTurn> turns = {{3, "a"}, {5, "b"}, {9, "c"}};
  // The turn asked for need not be in the list, and a match must be strictly earlier: 9 gives 5, 6
  // also gives 5, 3 gives nothing as the first turn, and 100 gives the last, 9.
  const struct {
    int turn;
    std::optional<int> latest;
  } cases[] = {{9, 5}, {6, 5}, {5, 3}, {4, 3}, {3, std::nullopt}, {-1, std::nullopt}, {100, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.turn);
    auto latest = LatestTurnBefore(turns, c.turn);
    ASSERT_EQ(latest.has_value(), c.latest.has_value());
    // The assertion above made both optionals agree, so this one test also covers reading
    // c.latest.
    if (latest) {
      EXPECT_EQ(latest->turn, *c.latest);
    }
  }
  EXPECT_FALSE(LatestTurnBefore({}, 5).has_value());
}

TEST_F(RecordedTurnsTest, ARecordedTurnOpensToItsOwnPasswordOnly) {
  RecordTurnOfPlayerTwo(7, 100, "star2");
  RecordTurnOfPlayerTwo(8, 100, "changed2");  // the player chose another password since
  RecordTurnOfPlayerTwo(9, 100, "OPENACCESS");
  std::vector<RecordedTurn> turns = RecordedTurnsOfCurrentGame(place, 2);
  // Fatal, because the cases below index this list: 0 is turn 7, 1 is turn 8 and 2 is turn 9.
  ASSERT_EQ(turns.size(), 3u);
  const struct {
    std::size_t turn;
    std::optional<std::string> entry;
    bool opens;
  } cases[] = {
      {0, "star2", true},  {0, "changed2", false},   {0, "STAR2", false},
      {0, "star", false},  {0, std::nullopt, false}, {1, "changed2", true},
      {1, "star2", false}, {2, std::nullopt, true},  {2, "anything", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(turns[c.turn].turn) + " " + c.entry.value_or("(none)"));
    EXPECT_EQ(RecordedTurnOpens(turns[c.turn], 2, c.entry), c.opens);
  }
}

TEST_F(RecordedTurnsTest, ATurnWithoutItsGenFileOpensToNobody) {
  // This password opens a turn without any entry, so the refusal below can only come from the
  // missing file.
  RecordTurnOfPlayerTwo(7, 100, "OPENACCESS");
  RecordedTurn turn = RecordedTurnsOfCurrentGame(place, 2).at(0);
  fs::remove(RecordedFile(turn, PlayerFile::General, 2));
  EXPECT_FALSE(RecordedTurnOpens(turn, 2, std::nullopt));
}

TEST_F(RecordedTurnsTest, AWholeTurnIsOneWhoseFilesMatchTheirDigests) {
  RecordTurnOfPlayerTwo(7);
  const std::string turn = PlayerFolder() + "/turn-7";
  ASSERT_TRUE(IsWholeTurn(turn));
  const struct {
    const char* what;
    void (*spoil)(const std::string& turn);
  } cases[] = {
      {"a byte changed",
       [](const std::string& t) {
         std::fstream f(t + "/pdata2.dat", std::ios::in | std::ios::out | std::ios::binary);
         // Overwrites one byte in place; the file keeps its length, so a check of sizes would not
         // notice.
         f.seekp(3);
         f.put('\x7f');
       }},
      {"a file missing", [](const std::string& t) { fs::remove(t + "/gen2.dat"); }},
      {"the digests missing", [](const std::string& t) { fs::remove(t + "/SHA256SUMS"); }},
      {"a digest line cut",
       [](const std::string& t) {
         std::string text;
         {
           std::ifstream in(t + "/SHA256SUMS");
           std::getline(in, text);
         }
         std::ofstream(t + "/SHA256SUMS", std::ios::binary) << text << "\n";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a fresh copy. With SHA256SUMS intact, as after the first case, recording the
    // same bytes again answers Kept and leaves the spoilt file there, so the next case would pass
    // because of the earlier damage.
    fs::remove_all(turn);
    fs::remove_all(PlayerFolder());
    RecordTurnOfPlayerTwo(7);
    c.spoil(turn);
    EXPECT_FALSE(IsWholeTurn(turn));
  }
}

TEST_F(RecordedTurnsTest, GamesAndPlayersOfTheHistory) {
  RecordTurnOfPlayerTwo(7);
  // The same folder under a chosen name counts as another game, so turn 7 is stored a second time
  // rather than found kept.
  place.gameName = "second";
  RecordTurnOfPlayerTwo(7);
  std::vector<RecordedGame> games = RecordedGames(place.root);
  ASSERT_EQ(games.size(), 2u);
  std::vector<std::string> keys = {games[0].key, games[1].key};
  // Sorted so that the test does not rest on the order in which the games are listed.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"name second", "path " + fs::canonical(gameDir).string()}));
  EXPECT_EQ(RecordedPlayers(games[0].folder), std::vector<int>{2});
  EXPECT_TRUE(RecordedGames(scratch.path + "/nothing-here").empty());
}

}  // namespace
