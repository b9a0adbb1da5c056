#include "history/history_listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scratch_dir.h"

namespace {

TEST(HistoryListing, NumbersInNamesCompareAsNumbers) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"turn-2", "turn-10"},
      {"turn-9-ffff", "turn-10-0000"},
      {"turn-10", "turn-10-a"},  // a name that goes on comes after
      {"turn-10", "turn-10a"},
      {"orion", "turn-1"},  // letters as ever
      {"Orion", "orion"},   // byte order, capitals first
      {"turn-", "turn-0"},
      {"turn-007", "turn-8"},  // leading zeros do not count
      {"turn-07", "turn-7"},   // equal numbers: the text decides, so no two names tie
      {"a2b3", "a2b10"},
      {"a2b10", "a10b2"},
      {"99999999999999999999", "100000000000000000000"},  // longer than any integer
      {"1-", "1a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " < " + c.after);
    EXPECT_TRUE(NaturalLess(c.before, c.after));
    EXPECT_FALSE(NaturalLess(c.after, c.before));
  }
  for (const char* name : {"", "turn-10", "007"}) EXPECT_FALSE(NaturalLess(name, name)) << name;
}

TEST(HistoryListing, GamesInTheOrderOfTheirNumbers) {
  ScratchDir history;
  for (const char* name : {"turn-10-0a1b", "turn-2-9c8d", "turn-1-ffff", "orion-1234"})
    std::filesystem::create_directories(history.path + "/" + name);
  std::vector<std::string> folders;
  for (const RecordedGame& game : GamesNamed(HistoryPlace{history.path, "", ""}, ""))
    folders.push_back(std::filesystem::path(game.folder).filename().string());
  EXPECT_EQ(folders, (std::vector<std::string>{"orion-1234", "turn-1-ffff", "turn-2-9c8d", "turn-10-0a1b"}));
}

}  // namespace
