#include "gamedata/file_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(PlayerFileName, PrefixAndNumberOfEachKind) {
  struct Case {
    PlayerFile file;
    int player;
    const char* name;
  };
  // Players 10 and 11 show that the number is written in full, and player 1 that it gets no
  // leading zero.
  const Case cases[] = {
      {PlayerFile::Planets, 1, "pdata1.dat"},
      {PlayerFile::Ships, 11, "ship11.dat"},
      {PlayerFile::Bases, 7, "bdata7.dat"},
      {PlayerFile::General, 10, "gen10.dat"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerFileName(c.file, c.player), c.name);
}

// The list a report name is checked against: a name missing from it is a
// file a report may replace.
TEST(GameFileNames, SpecFilesPlanetNamesAndFourFilesOfPlayersOneToEleven) {
  std::vector<std::string> names = GameFileNames();
  const std::vector<std::string> fixed = {"hullspec.dat", "beamspec.dat", "torpspec.dat",
                                          "engspec.dat",  "truehull.dat", "planet.nm"};
  ASSERT_EQ(names.size(), fixed.size() + std::size_t{4} * 11);  // four files of players 1 to 11
  EXPECT_TRUE(std::equal(fixed.begin(), fixed.end(), names.begin()));
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "no name twice";
  auto listed = [&](const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (const char* name : {"pdata1.dat", "ship1.dat", "bdata1.dat", "gen1.dat", "pdata11.dat", "ship11.dat",
                           "bdata11.dat", "gen11.dat"})
    EXPECT_TRUE(listed(name)) << name;
  for (const char* name : {"pdata0.dat", "gen12.dat"}) EXPECT_FALSE(listed(name)) << name;
}

}  // namespace
