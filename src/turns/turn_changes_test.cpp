/*
 * Runs CompareTurns on two small games built by hand. TwoTurns sets up planets, ships and
 * starbases so that each kind of change occurs at a known id, along with cases that must not be
 * reported. The tests then look at one part of the result each: planet lists, moved figures, ships
 * and bases, and totals. Figures are numbered upwards from a base, so a value tells which figure
 * it came from.
 */
#include "turns/turn_changes.h"

#include <gtest/gtest.h>

#include <string>

#include "gamedata/game.h"

namespace {

constexpr int kPlayer = 2;

PlanetRecord Planet(int id, int owner) {
  PlanetRecord p;
  p.set_planetId(static_cast<std::int16_t>(id));
  p.set_owner(static_cast<std::int16_t>(owner));
  return p;
}

// Stores the planet under its own id and replaces a record already there, which lets a test alter
// one planet of TwoTurns.
void Put(Game& game, const PlanetRecord& planet) {
  game.planetTable[static_cast<std::size_t>(planet.planetId())] = planet;
}

void PutShip(Game& game, int id, int owner, int hull) {
  // No weapons are set, which is why the totals test finds these ships among the freighters.
  ShipRecord ship;
  ship.set_shipId(static_cast<std::int16_t>(id));
  ship.set_owner(static_cast<std::int16_t>(owner));
  ship.set_hullType(static_cast<std::int16_t>(hull));
  game.shipTable[static_cast<std::size_t>(id)] = ship;
}

void PutBase(Game& game, int id, int owner) {
  BaseRecord base;
  base.set_planetId(static_cast<std::int16_t>(id));
  base.set_owner(static_cast<std::int16_t>(owner));
  game.baseTable[static_cast<std::size_t>(id)] = base;
}

// Every figure the report follows, from `base` up: base, base+1, ...
PlanetRecord EveryFigure(int id, int base) {
  PlanetRecord p = Planet(id, kPlayer);
  p.set_colonistClans(base);
  p.set_nativeClans(base + 1);
  p.set_megacredits(base + 2);
  p.set_supplies(base + 3);
  p.set_mines(static_cast<std::int16_t>(base + 4));
  p.set_factories(static_cast<std::int16_t>(base + 5));
  p.set_defensePosts(static_cast<std::int16_t>(base + 6));
  // Mined takes base + 7 to base + 10 and ground base + 11 to base + 14, so each figure's offset
  // equals its place in the report's order.
  for (int k = 0; k < 4; ++k) {
    p.set_mined(k, base + 7 + k);
    p.set_ground(k, base + 11 + k);
  }
  p.set_colonistTax(static_cast<std::int16_t>(base + 15));
  p.set_nativeTax(static_cast<std::int16_t>(base + 16));
  p.set_colonistHappiness(static_cast<std::int16_t>(base + 17));
  p.set_nativeHappiness(static_cast<std::int16_t>(base + 18));
  return p;
}

// Two turns of player 2: planet 5 has every figure moved, 7 nothing; 9 went
// to player 3 and 11 out of sight; 12 came from nobody and 14 from out of
// sight; 20 went from player 4 to 6; 21 was seen for the first time.
struct TwoTurns {
  Game earlier;
  Game later;
  TwoTurns() {
    // Set on both games, because ships and bases are judged by each game's own player.
    for (Game* game : {&earlier, &later}) game->currentPlayer = kPlayer;
    earlier.genData.set_turnNumber(9);
    later.genData.set_turnNumber(10);
    // From 100 to 200 on the same base offsets, so all 19 figures move by 100.
    Put(earlier, EveryFigure(5, 100));
    Put(later, EveryFigure(5, 200));
    Put(earlier, EveryFigure(7, 50));
    Put(later, EveryFigure(7, 50));
    Put(earlier, Planet(9, kPlayer));
    Put(later, Planet(9, 3));
    // No record in the later game, so the planet's new owner must come out as kNotSeen.
    Put(earlier, Planet(11, kPlayer));
    Put(earlier, Planet(12, 0));
    Put(later, Planet(12, kPlayer));
    Put(later, Planet(14, kPlayer));
    Put(earlier, Planet(20, 4));
    Put(later, Planet(20, 6));
    // Owner 0 with a record: seen, but nobody's.
    Put(later, Planet(21, 0));
    Put(earlier, Planet(30, 5));  // the same in both: no change
    Put(later, Planet(30, 5));
    // The same id and hull in both turns, so it is neither built nor lost.
    PutShip(earlier, 1, kPlayer, 1);
    PutShip(later, 1, kPlayer, 1);
    PutShip(earlier, 2, kPlayer, 1);  // lost
    PutShip(earlier, 3, kPlayer, 4);  // its id now holds another hull
    PutShip(later, 3, kPlayer, 2);
    // With ship 3's new hull this makes two ships of hull 2 built.
    PutShip(later, 4, kPlayer, 2);
    PutShip(later, 6, 7, 3);  // not ours
    PutBase(later, 5, kPlayer);
    // A base stands here in both turns but passes to player 3, which must count as lost.
    PutBase(earlier, 9, kPlayer);
    PutBase(later, 9, 3);
    PutBase(later, 20, 6);  // not ours
  }
};

TEST(TurnChanges, PlanetsGainedLostAndSeen) {
  TwoTurns turns;
  const TurnChanges changes = CompareTurns(turns.earlier, turns.later);
  EXPECT_EQ(changes.earlierTurn, 9);
  EXPECT_EQ(changes.laterTurn, 10);
  // Each list is in ascending planet id, as the comparison walks the ids upwards.
  EXPECT_EQ(changes.gained, (std::vector<OwnerChange>{{12, 0, kPlayer}, {14, kNotSeen, kPlayer}}));
  EXPECT_EQ(changes.lost, (std::vector<OwnerChange>{{9, kPlayer, 3}, {11, kPlayer, kNotSeen}}));
  EXPECT_EQ(changes.changedHands, (std::vector<OwnerChange>{{20, 4, 6}}));
  EXPECT_EQ(changes.newlyScanned, (std::vector<OwnerChange>{{21, kNotSeen, 0}}));
}

TEST(TurnChanges, EveryFigureOfAnOwnPlanetThatMoved) {
  TwoTurns turns;
  const TurnChanges changes = CompareTurns(turns.earlier, turns.later);
  // ASSERT, because the next line takes the first element.
  ASSERT_EQ(changes.ownPlanets.size(), 1u);  // planet 7 did not move
  const PlanetMoves& planet = changes.ownPlanets[0];
  EXPECT_EQ(planet.planetId, 5);
  const char* const order[] = {"colonist clans",
                               "native clans",
                               "megacredits",
                               "supplies",
                               "mines",
                               "factories",
                               "defense posts",
                               "fuel mined",
                               "tritanium mined",
                               "duranium mined",
                               "molybdenum mined",
                               "fuel in ground",
                               "tritanium in ground",
                               "duranium in ground",
                               "molybdenum in ground",
                               "colonist tax",
                               "native tax",
                               "colonist happiness",
                               "native happiness"};
  // Stops the test on a wrong count, so the loop cannot read past the end of `order`.
  ASSERT_EQ(planet.moves.size(), std::size(order));
  for (std::size_t i = 0; i < planet.moves.size(); ++i) {
    SCOPED_TRACE(order[i]);
    // Made a string so that the text is compared, not the pointers.
    EXPECT_EQ(std::string(planet.moves[i].what), order[i]);
    // The offset of a figure is its index, so a swapped pair of figures fails here even if the
    // names are right.
    EXPECT_EQ(planet.moves[i].earlier, 100 + static_cast<std::int64_t>(i));
    EXPECT_EQ(planet.moves[i].later, 200 + static_cast<std::int64_t>(i));
  }
}

TEST(TurnChanges, OnlyTheFiguresThatMoved) {
  TwoTurns turns;
  // Starts as planet 7 was, then changes two figures: supplies from 50 + 3 = 53 to 40, and
  // molybdenum in ground from 50 + 14 = 64 to 0.
  PlanetRecord moved = EveryFigure(7, 50);
  moved.set_supplies(40);
  moved.set_ground(kMolybdenum, 0);
  Put(turns.later, moved);
  const TurnChanges changes = CompareTurns(turns.earlier, turns.later);
  ASSERT_EQ(changes.ownPlanets.size(), 2u);
  // Planet 5 comes first, having the lower id.
  const PlanetMoves& planet = changes.ownPlanets[1];
  EXPECT_EQ(planet.planetId, 7);
  ASSERT_EQ(planet.moves.size(), 2u);
  EXPECT_EQ(std::string(planet.moves[0].what), "supplies");
  EXPECT_EQ(planet.moves[0].earlier, 53);
  EXPECT_EQ(planet.moves[0].later, 40);
  EXPECT_EQ(std::string(planet.moves[1].what), "molybdenum in ground");
  EXPECT_EQ(planet.moves[1].later, 0);
}

TEST(TurnChanges, ShipsByHullAndStarbases) {
  TwoTurns turns;
  const TurnChanges changes = CompareTurns(turns.earlier, turns.later);
  // Ships 3 and 4 both hold hull 2 now. Ship 2 took hull 1 with it and ship 3 gave up hull 4,
  // which makes the two lost entries, in order of hull type.
  ASSERT_EQ(changes.shipsBuilt.size(), 1u);
  EXPECT_EQ(changes.shipsBuilt[0].hullType, 2);
  EXPECT_EQ(changes.shipsBuilt[0].count, 2);
  ASSERT_EQ(changes.shipsLost.size(), 2u);
  EXPECT_EQ(changes.shipsLost[0].hullType, 1);
  EXPECT_EQ(changes.shipsLost[0].count, 1);
  EXPECT_EQ(changes.shipsLost[1].hullType, 4);
  EXPECT_EQ(changes.shipsLost[1].count, 1);
  EXPECT_EQ(changes.basesBuilt, std::vector<int>{5});
  EXPECT_EQ(changes.basesLost, std::vector<int>{9});
}

TEST(TurnChanges, TotalsAreTheAnalysisPagesOfBothTurns) {
  TwoTurns turns;
  const TurnChanges changes = CompareTurns(turns.earlier, turns.later);
  // Own planets 5, 7, 9, 11 before and 5, 7, 12, 14 now; their industry:
  // mines 104 / 204 and 54, factories 105 / 205 and 55, defense 106 / 206 and 56.
  EXPECT_EQ(changes.earlierTotals.planetCount, 4);
  EXPECT_EQ(changes.laterTotals.planetCount, 4);
  EXPECT_EQ(changes.earlierTotals.mines, 104 + 54);
  EXPECT_EQ(changes.laterTotals.mines, 204 + 54);
  // 5 for a mine, 4 for a factory and 11 for a defense post: 790 + 640 + 1782 = 3212 before, and
  // 1290 + 1040 + 2882 = 5212 now. The own planets without figures add nothing.
  EXPECT_EQ(changes.earlierTotals.planetScore, 5 * 158 + 4 * 160 + 11 * 162);
  EXPECT_EQ(changes.laterTotals.planetScore, 5 * 258 + 4 * 260 + 11 * 262);
  // Planet 5 only; the bases at 9 and 20 belong to others by then.
  EXPECT_EQ(changes.laterTotals.baseCount, 1);

  const std::vector<FigureMove> totals = TotalsMoves(changes);
  auto find = [&](const std::string& what) {
    for (const FigureMove& move : totals)
      if (what == move.what) return move;
    // Marks the test as failed and names the missing figure, yet lets the remaining checks run on
    // an empty move.
    ADD_FAILURE() << what;
    return FigureMove{};
  };
  EXPECT_EQ(find("planet score").earlier, changes.earlierTotals.planetScore);
  EXPECT_EQ(find("planet score").later, changes.laterTotals.planetScore);
  EXPECT_EQ(find("total score").later, changes.laterTotals.totalScore);
  // Ships 1, 3 and 4; ship 6 belongs to player 7.
  EXPECT_EQ(find("freighters").later, 3);  // ships without weapons
  EXPECT_EQ(find("warships").later, 0);
  // Molybdenum is the fourth mineral, at base + 10: 110 on planet 5 and 60 on planet 7.
  EXPECT_EQ(find("molybdenum mined").earlier, 110 + 60);
}

}  // namespace
