/*
 * Pins the spelling of folder names, the way back from a name to its number, the text of the
 * digests file and the wording of turn ranges. The cases sit in tables run by one loop each, with
 * SCOPED_TRACE naming the failing case where the values alone would not. Game folder digests are
 * recomputed from the key with the same functions the code uses, while the digests file is held
 * against fixed text.
 */
#include "history/history_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "history/history_listing.h"
#include "history/sha256.h"

namespace {

TEST(HistoryLayout, AGamesFolderIsItsSafeLabelAndTheDigestOfItsIdentity) {
  const struct {
    GameIdentity game;
    // The label as expected after cleaning, without the dash and digest that follow it in the
    // folder name.
    const char* label;
  } cases[] = {
      {GameOfPath("/home/ann/games/alpha"), "alpha"},
      {GameOfPath("/home/ann/games/alpha/"), "alpha"},
      {GameOfPath("C:\\Games\\Deep Space"), "Deep_Space"},
      {GameOfPath("/srv/g\xc3\xa9n\xc3\xa9ral"), "g__n__ral"},
      {GameOfPath("/"), "game"},
      {GameOfPath("/home/ann/.hidden"), "game.hidden"},
      {GameOfName("my campaign"), "my_campaign"},
      {GameOfName(""), "game"},
      {GameOfName(std::string(50, 'x')), "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game.key);
    // The digest is taken from the case's own key, so "alpha" and "alpha/" share a label here but
    // not a folder name.
    EXPECT_EQ(GameFolderName(c.game),
              std::string(c.label) + "-" + HexDigest(Sha256(c.game.key)).substr(0, 12));
  }
}

TEST(HistoryLayout, APathAndANameOfOneSpellingAreTwoGames) {
  EXPECT_EQ(GameOfPath("/g/alpha").key, "path /g/alpha");
  EXPECT_EQ(GameOfName("alpha").key, "name alpha");
  // Both labels are "alpha", so only the digest of the differing paths can tell these folders
  // apart.
  EXPECT_NE(GameFolderName(GameOfPath("/a/alpha")), GameFolderName(GameOfPath("/b/alpha")));
}

TEST(HistoryLayout, FolderNamesOfPlayersAndTurns) {
  EXPECT_EQ(PlayerFolderName(11), "player-11");
  EXPECT_EQ(TurnFolderName(42), "turn-42");
  // The first dash ends the prefix and the second is the number's sign.
  EXPECT_EQ(TurnFolderName(-3), "turn--3");
  const struct {
    const char* name;
    // Empty when the name must be refused, be it for a second spelling of a number, trailing text,
    // a missing number or one too large for int.
    std::optional<int> turn;
  } cases[] = {{"turn-1", 1},
               {"turn-42", 42},
               {"turn--3", -3},
               {"turn-0", 0},
               {"turn-07", std::nullopt},
               {"turn--0", std::nullopt},
               {"turn-", std::nullopt},
               {"turn-4x", std::nullopt},
               {"turn-+4", std::nullopt},
               {"Turn-4", std::nullopt},
               {".new-4.1", std::nullopt},
               {"turn-99999999999", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TurnOfFolderName(c.name), c.turn);
  }
  EXPECT_EQ(PlayerOfFolderName("player-3"), 3);
  EXPECT_EQ(PlayerOfFolderName("player-03"), std::nullopt);
}

TEST(HistoryLayout, TheDigestsFileReadsAsSha256sumWritesIt) {
  // Only the second content differs, so a digest set beside the wrong name would show.
  EXPECT_EQ(DigestsText({"a", "b", "c", "d"}, {"", "abc", "", ""}),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  a\n"
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  b\n"
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  c\n"
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  d\n");
}

// A run needs three turns to be joined: 7, 8 stays a list while 7, 8, 9 becomes "7 to 9". Runs may
// cross zero.
TEST(HistoryListing, TurnRangesAsAPersonReadsThem) {
  const struct {
    std::vector<int> turns;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{7}, "7"},
      {{7, 8}, "7, 8"},
      {{7, 8, 9}, "7 to 9"},
      {{1, 2, 3, 4, 5, 6, 7, 8, 10, 11}, "1 to 8, 10, 11"},
      {{-1, 0, 1, 5, 7, 8, 9}, "-1 to 1, 5, 7 to 9"},
  };
  for (const auto& c : cases) EXPECT_EQ(TurnRanges(c.turns), c.text);
}

}  // namespace
