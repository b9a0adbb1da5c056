/*
 * Runs the ship and starbase passes on a small game with one ship or one base in it and compares
 * the totals with sums worked out by hand. SpecGame supplies the part costs, Ship and Base build
 * minimal records of the current player, and ShipTotals and BaseTotals place a record and run one
 * pass on fresh totals. With the test parts, hull 1 is worth 280 and has two engines of 98, a beam
 * is worth 10, a launcher 16 and a torpedo 24.
 */
#include "analysis/fleet_pass.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "analysis/analysis_totals.h"
#include "gamedata/game.h"
#include "test_records.h"

namespace {

constexpr int kPlayer = 4;

// The parts of SetTestParts; hull 2 costs nothing and carries 500.
std::unique_ptr<Game> SpecGame() {
  auto game = std::make_unique<Game>();
  game->currentPlayer = kPlayer;
  SetTestParts(*game);
  game->hullSpecs[2].set_cargoCapacity(500);
  return game;
}

// No weapon count is set, so the ship is a freighter until a test adds beams, launchers or bays.
ShipRecord Ship(std::int16_t hull, std::int16_t engine = 1) {
  ShipRecord s;
  s.set_owner(kPlayer);
  s.set_hullType(hull);
  s.set_engineType(engine);
  return s;
}

AnalysisTotals ShipTotals(Game& game, const ShipRecord& ship) {
  // The same entry is overwritten on each call, so a test can loop over several ships in one game
  // without them adding up.
  game.shipTable[1] = ship;
  AnalysisTotals totals;
  AccumulateShips(game, totals);
  return totals;
}

TEST(ShipPass, FreighterIsValuedByHullAndEngines) {
  auto game = SpecGame();
  AnalysisTotals totals = ShipTotals(*game, Ship(1));
  EXPECT_EQ(totals.freighterCount, 1);
  EXPECT_EQ(totals.freighterCapacity, 60);
  EXPECT_EQ(totals.freighterScore, 476);  // 280 + 2 x 98
  EXPECT_EQ(totals.warshipCount, 0);
  EXPECT_EQ(totals.warshipScore, 0);
}

struct WarshipCase {
  const char* what;
  std::int16_t beams, launchers, bays, ammunition;
  std::int32_t score;  // on the cost-free hull 2
};

// Hull 2 adds nothing, which leaves the armament alone in the score: 16 + 30 x 24 = 736 for the
// first case, 3 x 10 for the second, whose 30 rounds have no launcher, and 40 x 20 for the third.
TEST(ShipPass, WarshipArmament) {
  const WarshipCase cases[] = {
      {"30 torpedoes and one launcher", 0, 1, 0, 30, 16 + 720},
      {"torpedoes without launchers count nothing", 3, 0, 0, 30, 30},
      {"fighter bays alone make a warship", 0, 0, 10, 40, 800},
      {"bays and launchers value the ammunition twice", 0, 2, 1, 10, 32 + 240 + 200},
  };
  for (const WarshipCase& c : cases) {
    auto game = SpecGame();
    ShipRecord s = Ship(2);
    s.set_beamType(1);
    s.set_beamCount(c.beams);
    s.set_torpedoType(1);
    s.set_launcherCount(c.launchers);
    s.set_fighterBays(c.bays);
    s.set_ammunition(c.ammunition);
    AnalysisTotals totals = ShipTotals(*game, s);
    EXPECT_EQ(totals.warshipCount, 1) << c.what;
    EXPECT_EQ(totals.warshipScore, c.score) << c.what;
    EXPECT_EQ(totals.freighterCount, 0) << c.what;
    EXPECT_EQ(totals.freighterCapacity, 0) << c.what;  // a warship's cargo room does not count
  }
}

TEST(ShipPass, WarshipWithHullEnginesAndBeams) {
  auto game = SpecGame();
  ShipRecord s = Ship(1);
  s.set_beamType(1);
  s.set_beamCount(4);
  EXPECT_EQ(ShipTotals(*game, s).warshipScore, 476 + 40);
}

TEST(ShipPass, EverythingAboardCounts) {
  auto game = SpecGame();
  ShipRecord s = Ship(1);
  s.set_cargoClans(5);
  s.set_cargoSupplies(6);
  s.set_shipMegacredits(700);
  s.set_cargoFuel(11);
  s.set_cargoTritanium(12);
  s.set_cargoDuranium(13);
  s.set_cargoMolybdenum(14);
  s.set_cargoBlock1({1, 2, 3, 4, 50, 60});
  // The entries run fuel, tritanium, duranium, molybdenum, clans, supplies. They are signed, so
  // the clans come to 5 + 50 - 5 = 50.
  s.set_cargoBlock2({100, 200, 300, 400, -5, 600});
  AnalysisTotals totals = ShipTotals(*game, s);
  EXPECT_EQ(totals.colonistClans, 50);
  EXPECT_EQ(totals.supplies, 666);
  EXPECT_EQ(totals.megacredits, 700);
  EXPECT_EQ(totals.mined, (MineralSums{112, 214, 316, 418}));
}

TEST(ShipPass, OtherPlayersShipsAddNothing) {
  auto game = SpecGame();
  ShipRecord s = Ship(1);
  // The cargo is filled as well, because it is added in a separate step from the count and the
  // score and must be skipped too.
  s.set_owner(kPlayer + 1);
  s.set_cargoClans(5);
  s.set_shipMegacredits(700);
  s.set_cargoBlock1({1, 2, 3, 4, 50, 60});
  AnalysisTotals totals = ShipTotals(*game, s);
  EXPECT_EQ(totals.freighterCount, 0);
  EXPECT_EQ(totals.freighterScore, 0);
  EXPECT_EQ(totals.colonistClans, 0);
  EXPECT_EQ(totals.megacredits, 0);
  EXPECT_EQ(totals.mined, (MineralSums{}));
}

TEST(ShipPass, TypesOutsideTheirTablesAreWorthNothing) {
  auto game = SpecGame();
  // 106 is the first number past the hull table. The valid engine type must not add anything
  // either, since an unknown hull has no engine count.
  for (std::int16_t hull : std::initializer_list<std::int16_t>{0, -1, 106, 32767}) {
    AnalysisTotals totals = ShipTotals(*game, Ship(hull));
    EXPECT_EQ(totals.freighterCount, 1) << hull;
    EXPECT_EQ(totals.freighterScore, 0) << hull;
    EXPECT_EQ(totals.freighterCapacity, 0) << hull;
  }
  // A bad engine type costs the ship only its engines; the 280 of the hull stays.
  for (std::int16_t engine : std::initializer_list<std::int16_t>{0, 10, -32768})
    EXPECT_EQ(ShipTotals(*game, Ship(1, engine)).freighterScore, 280);

  // Non-zero counts make this a warship, yet both weapon types lie outside their tables, so beams,
  // launchers and torpedoes are all worth 0.
  ShipRecord s = Ship(2);
  s.set_beamType(11);
  s.set_beamCount(3);
  s.set_torpedoType(0);
  s.set_launcherCount(2);
  s.set_ammunition(10);
  EXPECT_EQ(ShipTotals(*game, s).warshipScore, 0);
}

BaseRecord Base() {
  BaseRecord b;
  b.set_owner(kPlayer);
  // Level 1 is worth 100 x 1 x 0 / 2 = 0, so this base has exactly the fixed starbase value.
  for (int i = 1; i <= 4; ++i) b.set_techLevel(i, 1);
  return b;
}

AnalysisTotals BaseTotals(Game& game, const BaseRecord& base) {
  game.baseTable[9] = base;
  AnalysisTotals totals;
  AccumulateBases(game, totals);
  return totals;
}

TEST(BasePass, StarbaseValue) {
  auto game = SpecGame();
  AnalysisTotals plain = BaseTotals(*game, Base());
  EXPECT_EQ(plain.baseCount, 1);
  EXPECT_EQ(plain.baseScore, 3486);
  EXPECT_EQ(plain.storageScore, 0);

  BaseRecord b = Base();
  // Level 10 adds 100 x 10 x 9 / 2 = 4500 to 3486.
  b.set_techLevel(3, 10);
  EXPECT_EQ(BaseTotals(*game, b).baseScore, 7986);

  b = Base();
  b.set_techLevel(1, 2);
  b.set_techLevel(4, 3);
  b.set_baseDefense(10);
  b.set_baseFighters(5);
  EXPECT_EQ(BaseTotals(*game, b).baseScore, 3486 + 100 + 300 + 130 + 100);
}

TEST(BasePass, StoredPartsAddToStorage) {
  auto game = SpecGame();
  // The player's third hull type is hull 1; hull type 3 itself costs nothing.
  game->trueHulls.set_hullType(kPlayer, 3, 1);
  // Makes a mix-up visible: reading slot 3 as hull type 3 would give at least 9999 for each hull
  // instead of 280.
  game->hullSpecs[3].set_megacreditCost(9999);
  BaseRecord b = Base();
  b.set_storedHulls(3, 2);
  b.set_storedEngines(1, 3);
  b.set_storedBeams(1, 4);
  b.set_storedLaunchers(1, 5);
  b.set_storedTorpedoes(1, 6);
  AnalysisTotals totals = BaseTotals(*game, b);
  EXPECT_EQ(totals.storageScore, 2 * 280 + 3 * 98 + 4 * 10 + 5 * 16 + 6 * 24);
  EXPECT_EQ(totals.baseScore, 3486);
}

TEST(BasePass, CountsOfZeroOrLessAndStrayHullTypesAddNothing) {
  auto game = SpecGame();
  game->trueHulls.set_hullType(kPlayer, 1, 1);
  game->trueHulls.set_hullType(kPlayer, 2, 106);
  game->trueHulls.set_hullType(kPlayer, 3, -4);
  BaseRecord b = Base();
  // Slot 1 leads to a valid hull, so without the check on the count it would take 3 x 280 off the
  // score. Slots 2 and 3 are the reverse: good counts with hull types outside the table.
  b.set_storedHulls(1, -3);
  b.set_storedHulls(2, 7);
  b.set_storedHulls(3, 7);
  b.set_storedEngines(1, -2);
  b.set_storedTorpedoes(1, 0);
  EXPECT_EQ(BaseTotals(*game, b).storageScore, 0);
}

TEST(BasePass, OtherPlayersBasesAddNothing) {
  auto game = SpecGame();
  BaseRecord b = Base();
  b.set_owner(kPlayer + 1);
  b.set_storedEngines(1, 3);
  AnalysisTotals totals = BaseTotals(*game, b);
  EXPECT_EQ(totals.baseCount, 0);
  EXPECT_EQ(totals.baseScore, 0);
  EXPECT_EQ(totals.storageScore, 0);
}

}  // namespace
