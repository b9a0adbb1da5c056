/*
 * Pins the report's exact text, blanks included. A Game filled by hand gives the names and a
 * TurnChanges filled by hand the figures, so the layout is tested without CompareTurns;
 * TotalsMoves does run, because ChangesReportLines calls it. ExpectLines compares line by line and
 * holds each line to the 79 columns. The second test covers the single line written when no
 * earlier turn is known.
 */
#include "turns/changes_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/game.h"
#include "turns/turn_changes.h"

namespace {

void Name(Game& game, int id, const std::string& name) {
  PlanetName& stored = game.planetNames[static_cast<std::size_t>(id)];
  // Blanks go in first because copy writes just the letters of `name`, at most the array's size,
  // and adds no NUL.
  stored.fill(' ');
  name.copy(stored.data(), stored.size());
}

void ExpectLines(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
  // Stops at the shorter list, so a missing line is not read past the end; the size check below
  // then reports the mismatch. EXPECT rather than ASSERT shows all the differing lines in one run,
  // each with its index.
  for (std::size_t i = 0; i < lines.size() && i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
  EXPECT_EQ(lines.size(), expected.size());
  // Bytes equal columns here, as a code page 437 character takes one byte.
  for (const std::string& line : lines) EXPECT_LE(line.size(), 79u) << line;
}

TEST(ChangesReport, EverySectionInItsColumns) {
  Game game;
  Name(game, 5, "Alpha");
  // The hex escape ends at "l", which is no hex digit; a letter from a to f in that place would be
  // read as part of the number.
  Name(game, 9, "Ar\x82lia");  // a code page 437 letter stays one byte
  // Exactly 15 characters, so the name fills its column and only the two separating blanks follow.
  Name(game, 12, "Fifteen Letters");
  Name(game, 14, "Nu");
  Name(game, 20, "Omicron");
  const std::string hull = "Large Fr\x82ighter";  // the rest of its 30 bytes blanks
  std::ranges::fill(game.hullSpecs[15].bytes, ' ');
  std::ranges::copy(hull, game.hullSpecs[15].bytes.begin());
  TurnChanges changes;
  // One digit against two shows that the turn numbers are right-aligned in four places.
  changes.earlierTurn = 9;
  changes.laterTurn = 10;
  // One planet from nobody and one not seen before: the two owner texts that name no player.
  changes.gained = {{12, 0, 2}, {14, kNotSeen, 2}};
  changes.lost = {{9, 2, 3}};
  // A two-digit player number in the second owner column.
  changes.changedHands = {{20, 4, 11}};
  // Two moves on planet 5 check that its second row leaves out the id and name; the rise from -4
  // to 0 on planet 9 must read "+4".
  changes.ownPlanets = {{5, {{"colonist clans", 5000, 5100}, {"megacredits", 300, 120}}},
                        {9, {{"native happiness", -4, 0}}}};
  // The totals not set here stay 0, and their rows are still expected, because that section leaves
  // nothing out.
  changes.earlierTotals.warshipCount = 6;
  changes.laterTotals.warshipCount = 7;
  changes.earlierTotals.planetCount = 18;
  changes.laterTotals.planetCount = 19;
  changes.earlierTotals.income = 1200;
  changes.laterTotals.income = 1250;
  changes.earlierTotals.megacredits = 8000;
  changes.laterTotals.megacredits = 7000;
  changes.earlierTotals.colonistClans = 52000;
  changes.laterTotals.colonistClans = 53100;
  changes.earlierTotals.totalScore = 30100;
  changes.laterTotals.totalScore = 30900;
  // 15050 of 30100 and 15450 of 30900 are both 50 %, so the efficiency row shows a difference of 0
  // although the used score rose by 400.
  changes.earlierTotals.usedScore = 15050;  // 50 %
  changes.laterTotals.usedScore = 15450;    // 50 %
  // 3010 of 30100 is 10 % and 3399 of 30900 is 11 %, so the percentage row moves by +1 while the
  // growth itself moves by +389.
  changes.earlierTotals.growth = 3010;      // 10 %
  changes.laterTotals.growth = 3399;        // 11.0 %
  // Hull 15 was named above; hull 104 was not, so its row must fall back to the number alone.
  changes.shipsBuilt = {{15, 2}, {104, 1}};
  changes.basesBuilt = {5};

  // The newly scanned planets, the ships lost and the starbases lost were left empty, which covers
  // the "none" form. The expected list ends with an empty string because the last section is
  // closed by a blank line too.
  ExpectLines(ChangesReportLines(game, changes),
              {
                  "turn :  10    changes since turn :   9",
                  "",
                  "Planets gained :",
                  " ID Name             from",
                  " 12 Fifteen Letters  nobody",
                  " 14 Nu               not seen",
                  "",
                  "Planets lost :",
                  " ID Name             to",
                  "  9 Ar\x82lia           player 3",
                  "",
                  "Planets that changed hands :",
                  " ID Name             from        to",
                  " 20 Omicron          player 4    player 11",
                  "",
                  "Newly scanned planets : none",
                  "",
                  "Own planets :",
                  " ID Name             what                           old         new        diff",
                  "  5 Alpha            colonist clans                5000        5100        +100",
                  "                     megacredits                    300         120        -180",
                  "  9 Ar\x82lia           native happiness                -4           0          +4",
                  "",
                  "Totals and scores :",
                  "                     what                           old         new        diff",
                  "                     fuel mined                       0           0           0",
                  "                     tritanium mined                  0           0           0",
                  "                     duranium mined                   0           0           0",
                  "                     molybdenum mined                 0           0           0",
                  "                     fuel in ground                   0           0           0",
                  "                     tritanium in ground              0           0           0",
                  "                     duranium in ground               0           0           0",
                  "                     molybdenum in ground             0           0           0",
                  "                     fuel production                  0           0           0",
                  "                     tritanium production             0           0           0",
                  "                     duranium production              0           0           0",
                  "                     molybdenum production            0           0           0",
                  "                     warships                         6           7          +1",
                  "                     freighters                       0           0           0",
                  "                     freighter cargo                  0           0           0",
                  "                     planets                         18          19          +1",
                  "                     colonized planets                0           0           0",
                  "                     planets with natives             0           0           0",
                  "                     starbases                        0           0           0",
                  "                     supplies                         0           0           0",
                  "                     factories                        0           0           0",
                  "                     mines                            0           0           0",
                  "                     defense posts                    0           0           0",
                  "                     native quality                   0           0           0",
                  "                     income                        1200        1250         +50",
                  "                     megacredits                   8000        7000       -1000",
                  "                     colonist clans               52000       53100       +1100",
                  "                     planet score                     0           0           0",
                  "                     base score                       0           0           0",
                  "                     warship score                    0           0           0",
                  "                     freighter score                  0           0           0",
                  "                     total score                  30100       30900        +800",
                  "                     used score                   15050       15450        +400",
                  "                     efficiency (%)                  50          50           0",
                  "                     growth                        3010        3399        +389",
                  "                     growth (%)                      10          11          +1",
                  "",
                  "Ships built :",
                  "count hull",
                  "    2 Large Fr\x82ighter (hull 15)",
                  "    1 hull 104",
                  "",
                  "Ships lost : none",
                  "",
                  "Starbases built :",
                  " ID Name",
                  "  5 Alpha",
                  "",
                  "Starbases lost : none",
                  "",
              });
}

TEST(ChangesReport, WithoutAnEarlierTurnOneLine) {
  EXPECT_EQ(NoEarlierTurnLine(1, true),
            "No turn before turn 1 is recorded: the next turn's run shows the changes.");
  EXPECT_EQ(NoEarlierTurnLine(12, false),
            "No turn before turn 12 is recorded, nor will be: the history is off.");
  // The lowest 16-bit number makes the turn text longest, at six characters: the line is then 78
  // characters with the history kept and 72 without.
  for (bool kept : {true, false}) EXPECT_LE(NoEarlierTurnLine(-32768, kept).size(), 79u);
}

}  // namespace
