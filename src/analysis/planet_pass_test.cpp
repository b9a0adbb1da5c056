/*
 * Runs the planet pass on planets built field by field and checks the totals it leaves. OwnPlanet
 * gives an otherwise default planet of the test player, and PlanetTotals puts planets into a new
 * game and returns fresh totals, so no case sees another's sums. The tables of cases sit on the
 * edges of the rules: exact thresholds, halves in rounding, the cap by colonists or ground, and
 * the order in which doubling, rounding and capping happen.
 */
#include "analysis/planet_pass.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analysis/analysis_totals.h"
#include "economy/tax_formulas.h"
#include "gamedata/game.h"

namespace {

constexpr int kPlayer = 3;

PlanetRecord OwnPlanet() {
  PlanetRecord p;
  p.set_owner(kPlayer);
  return p;
}

// Runs the planet pass over `planets` (ids 1, 2, ...) for `player`.
AnalysisTotals PlanetTotals(const std::vector<PlanetRecord>& planets, int player = kPlayer) {
  auto game = std::make_unique<Game>();
  game->currentPlayer = player;
  // The pass starts at id 1, so a planet placed at index 0 would never be seen.
  for (std::size_t i = 0; i < planets.size(); ++i) game->planetTable[i + 1] = planets[i];
  AnalysisTotals totals;
  AccumulatePlanets(*game, totals);
  return totals;
}

AnalysisTotals OnePlanetTotals(const PlanetRecord& p, int player = kPlayer) {
  return PlanetTotals({p}, player);
}

TEST(PlanetPass, SkipsEmptyIdsAndOtherPlayersPlanets) {
  PlanetRecord foreign = OwnPlanet();
  foreign.set_owner(kPlayer + 1);
  // Mines, colonists and a tax rate are set so that a planet let through by mistake would show in
  // the totals; all other ids stay empty.
  foreign.set_mines(50);
  foreign.set_colonistClans(1000);
  foreign.set_colonistTax(10);
  auto game = std::make_unique<Game>();
  game->currentPlayer = kPlayer;
  game->planetTable[7] = foreign;
  AnalysisTotals totals;
  AccumulatePlanets(*game, totals);
  EXPECT_EQ(totals.planetCount, 0);
  EXPECT_EQ(totals.mines, 0);
  EXPECT_EQ(totals.income, 0);
  EXPECT_EQ(totals.colonistClans, 0);
}

TEST(PlanetPass, HoldingsPlanetScoreAndBaseUnderConstruction) {
  PlanetRecord a = OwnPlanet();
  a.set_mines(10);
  a.set_factories(20);
  a.set_defensePosts(3);
  a.set_colonistClans(40);
  a.set_supplies(55);
  a.set_megacredits(600);
  a.set_buildBaseFlag(1);
  PlanetRecord b = OwnPlanet();
  b.set_mines(1);
  // Holdings are signed and simply summed, so this planet lowers the money to 600 - 1 = 599.
  b.set_megacredits(-1);
  AnalysisTotals totals = PlanetTotals({a, b});
  EXPECT_EQ(totals.planetCount, 2);
  EXPECT_EQ(totals.mines, 11);
  EXPECT_EQ(totals.factories, 20);
  EXPECT_EQ(totals.defensePosts, 3);
  EXPECT_EQ(totals.colonistClans, 40);
  EXPECT_EQ(totals.supplies, 55);
  EXPECT_EQ(totals.megacredits, 599);
  // Planet a gives 10 x 5 for mines, 20 x 4 for factories and 3 x 11 for defense posts; the single
  // mine of planet b adds 5.
  EXPECT_EQ(totals.planetScore, 50 + 80 + 33 + 5);
  EXPECT_EQ(totals.baseScore, 3486);
  // Only the starbase pass counts bases, so the building flag raises the score but not the count.
  EXPECT_EQ(totals.baseCount, 0);
}

struct ColonizedCase {
  std::int32_t colonists;
  std::int16_t mines, factories;
  std::int32_t nativeClans;  // race 2, government 0: q = clans div 100
  bool colonized;
};

TEST(PlanetPass, ColonizedTest) {
  const ColonizedCase cases[] = {
      {100, 40, 26, 0, true},     // 200 + 104 = 304
      {100, 40, 25, 0, false},    // exactly 300
      {99, 40, 100, 0, false},    // too few colonists for industry
      {300, 0, 0, 30100, true},   // q = 301
      {300, 0, 0, 30099, false},  // q = 300
      {299, 0, 0, 30100, false},  // too few colonists for quality
      {300, 0, 0, 0, false},      // no natives
  };
  for (const ColonizedCase& c : cases) {
    PlanetRecord p = OwnPlanet();
    p.set_colonistClans(c.colonists);
    p.set_mines(c.mines);
    p.set_factories(c.factories);
    p.set_nativeClans(c.nativeClans);
    // Government 0 makes the tax part of the quality 0, which leaves the hundredth of the clans
    // that race 2 adds: 30100 clans give 301, just over the limit of 300, and 30099 give 300,
    // which is not enough.
    p.set_nativeRace(2);
    AnalysisTotals totals = OnePlanetTotals(p);
    EXPECT_EQ(totals.colonizedCount, c.colonized ? 1 : 0)
        << c.colonists << " clans, " << c.mines << " mines, " << c.factories << " factories, "
        << c.nativeClans << " natives";
  }
}

struct QualityCase {
  std::int16_t government;
  std::int32_t nativeClans;
  std::int16_t mines, factories, race;
  std::int16_t safeTax;  // precondition, from the tax formulas
  std::int32_t quality;
};

// The quality is safe tax x clans x government / 5000. The first case gives 6 x 40000 x 5 =
// 1200000 and so 240; race 6 doubles it to 480 and race 2 adds 400 for 640. The last three land on
// 1.5, 2.5 and 3.5 to show halves going to the even number both upwards and downwards.
TEST(PlanetPass, NativeQualityAtTheSafeTax) {
  const QualityCase cases[] = {
      {5, 40000, 100, 120, 1, 6, 240},  // P = 1200000
      {5, 40000, 100, 120, 6, 6, 480},  // doubled
      {5, 40000, 100, 120, 2, 6, 640},  // + 40000 div 100
      {1, 1500, 250, 0, 1, 5, 2},       // P = 7500: 1.5 to even
      {1, 2500, 250, 0, 1, 5, 2},       // P = 12500: 2.5 to even
      {1, 3500, 250, 0, 1, 5, 4},       // P = 17500: 3.5 to even
  };
  for (const QualityCase& c : cases) {
    PlanetRecord p = OwnPlanet();
    p.set_nativeGovernment(c.government);
    p.set_nativeClans(c.nativeClans);
    p.set_mines(c.mines);
    p.set_factories(c.factories);
    p.set_nativeRace(c.race);
    // Mines and factories do not enter the quality formula itself; they are set for the safe tax.
    // Should that tax come out differently, the test stops here instead of reporting a misleading
    // quality.
    ASSERT_EQ(SafeNativeTax(p), c.safeTax);
    AnalysisTotals totals = OnePlanetTotals(p);
    EXPECT_EQ(totals.nativeQuality, c.quality) << c.nativeClans << " clans, race " << c.race;
    EXPECT_EQ(totals.nativePlanetCount, 1);
  }
}

struct IncomeCase {
  const char* what;
  std::int32_t nativeClans;
  std::int16_t nativeTax, government, race;
  std::int32_t colonists;
  std::int16_t colonistTax;
  int player;
  std::int32_t income;
};

// Order matters in these cases. Natives yielding 50 are doubled to 100 by race 6, cut to 80 by the
// colonists and then doubled to 160 for player 1; capping last would leave 80. Likewise a colonist
// yield just below 1.5 is rounded to 1 before player 1 doubles it to 2, where doubling first would
// give 3. Race 2 pays a hundredth of its clans even at a tax of 0, again no more than there are
// colonist clans.
TEST(PlanetPass, TaxIncome) {
  const IncomeCase cases[] = {
      {"natives", 5000, 10, 5, 1, 200, 0, 3, 50},
      {"race 6 doubles", 5000, 10, 5, 6, 200, 0, 3, 100},
      {"capped by the colonists", 5000, 10, 5, 6, 80, 0, 3, 80},
      {"player 1 doubles after the cap", 5000, 10, 5, 6, 80, 0, 1, 160},
      {"player 1 without cap", 5000, 10, 5, 1, 200, 0, 1, 100},
      {"just above 6.5", 500, 13, 5, 1, 1000, 0, 3, 7},
      {"negative native tax", 5000, -10, 5, 1, 200, 0, 3, 0},
      {"colonists", 0, 0, 0, 0, 2000, 10, 3, 20},
      {"colonists just below 1.5", 0, 0, 0, 0, 100, 15, 3, 1},
      {"colonists just below 1.5 again", 0, 0, 0, 0, 1500, 1, 3, 1},
      {"colonists as player 1", 0, 0, 0, 0, 2000, 10, 1, 40},
      {"player 1 doubles the rounded 1", 0, 0, 0, 0, 100, 15, 1, 2},
      {"player 1, 1500 clans at 1", 0, 0, 0, 0, 1500, 1, 1, 2},
      {"negative colonist tax", 0, 0, 0, 0, 2000, -10, 3, 0},
      {"race 2 supplies", 25000, 0, 0, 2, 250, 0, 3, 250},
      {"race 2 supplies up to the colonists", 25000, 0, 0, 2, 100, 0, 3, 100},
      {"both populations", 5000, 10, 5, 1, 2000, 10, 3, 70},
  };
  for (const IncomeCase& c : cases) {
    PlanetRecord p = OwnPlanet();
    // The owner has to follow the player of the case, or the pass would skip the planet and the
    // income would be 0.
    p.set_owner(static_cast<std::int16_t>(c.player));
    p.set_nativeClans(c.nativeClans);
    p.set_nativeTax(c.nativeTax);
    p.set_nativeGovernment(c.government);
    p.set_nativeRace(c.race);
    p.set_colonistClans(c.colonists);
    p.set_colonistTax(c.colonistTax);
    EXPECT_EQ(OnePlanetTotals(p, c.player).income, c.income) << c.what;
  }
}

struct MiningCase {
  const char* what;
  std::int16_t density, mines;
  std::int32_t ground;
  std::int16_t race;
  std::int32_t nativeClans;
  int player;
  std::int32_t production;
};

// Here doubling comes before the final rounding, unlike in the tax income: density 25 with 2 mines
// yields 0.5, which alone rounds to 0 but doubled gives 1, and 2 when race 3 and player 2 both
// apply. Density 99 with 10 mines would yield 9.9, but the ground holds only 2.
TEST(PlanetPass, MiningProduction) {
  const MiningCase cases[] = {
      {"3.5 to even", 35, 10, 5000, 0, 0, 3, 4},
      {"0.5 to even", 25, 2, 5000, 0, 0, 3, 0},
      {"player 2 doubles", 25, 2, 5000, 0, 0, 2, 1},
      {"capped by the ground", 99, 10, 2, 0, 0, 3, 2},
      {"race 3 doubles", 25, 2, 5000, 3, 100, 3, 1},
      {"race 3 and player 2", 25, 2, 5000, 3, 100, 2, 2},
      {"three native clans are no race 3", 25, 2, 5000, 1, 3, 3, 0},
      {"no mines", 80, 0, 5000, 0, 0, 3, 0},
      // 0.09 x 650 is a hair above 58.5 in binary; held as a Real6 it is
      // 58.5 and goes to even.
      {"58.5 to even as a Real6", 9, 650, 5000, 0, 0, 3, 58},
  };
  for (int k = kFuel; k <= kMolybdenum; ++k) {
    for (const MiningCase& c : cases) {
      PlanetRecord p = OwnPlanet();
      p.set_owner(static_cast<std::int16_t>(c.player));
      p.set_density(k, c.density);
      p.set_mines(c.mines);
      p.set_ground(k, c.ground);
      p.set_nativeRace(c.race);
      p.set_nativeClans(c.nativeClans);
      AnalysisTotals totals = OnePlanetTotals(p, c.player);
      // Only mineral k has density and ground, so the other columns must stay 0; a figure booked
      // under the wrong mineral fails here.
      for (int other = kFuel; other <= kMolybdenum; ++other)
        EXPECT_EQ(totals.production[static_cast<std::size_t>(other)], other == k ? c.production : 0)
            << c.what << ", mineral " << k << ", column " << other;
    }
  }
}

TEST(PlanetPass, MineralsAndRichPlanets) {
  PlanetRecord poor = OwnPlanet();
  PlanetRecord rich = OwnPlanet();
  for (int k = kFuel; k <= kMolybdenum; ++k) {
    poor.set_mined(k, 10 + k);
    poor.set_ground(k, 1000);
    poor.set_density(k, 20);
    rich.set_mined(k, 100);
    // A planet is rich only above 1000, so exactly 1000 of duranium keeps that column's count and
    // density sum at 0, although its ground still adds up to 2000.
    rich.set_ground(k, k == kDuranium ? 1000 : 1001);
    // The density differs by mineral, so swapped columns would show, and the 20 of the poor planet
    // must not appear in the sums.
    rich.set_density(k, static_cast<std::int16_t>(30 + k));
  }
  AnalysisTotals totals = PlanetTotals({poor, rich});
  EXPECT_EQ(totals.mined, (MineralSums{110, 111, 112, 113}));
  EXPECT_EQ(totals.ground, (MineralSums{2001, 2001, 2000, 2001}));
  EXPECT_EQ(totals.richPlanetCount, (MineralSums{1, 1, 0, 1}));
  EXPECT_EQ(totals.densitySum, (MineralSums{30, 31, 0, 33}));
}

}  // namespace
