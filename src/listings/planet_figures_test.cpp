/*
 * Checks the planet figures in two ways: the formulas of ComputePlanetFigures against numbers
 * worked out by hand, and the keeping done by FiguresOf against ComputePlanetFigures or known
 * values. The tests start from PlanetA and change single fields, so a figure that moves can be
 * traced to one cause. The tests of kept figures reuse one planet id on purpose, because an answer
 * left over from an earlier record or section would show up there.
 */
#include "listings/planet_figures.h"

#include <gtest/gtest.h>

#include <functional>

#include "gamedata/game.h"
#include "output/field_format.h"
#include "test_records.h"

namespace {
// Planet A worked out by hand: a climate factor of 1, 5000 colonists at 10 %
// and 20000 natives of race 6 (double income) at 5 %, no industry.
TEST(PlanetFigures, PlanetAByHand) {
  PlanetFigures f = ComputePlanetFigures(PlanetA(), /*scanned=*/false);
  EXPECT_EQ(f.temperature, 50);
  EXPECT_EQ(f.maxColonistClans, 100000);
  // ShownDigits turns the real into its printed digits, so 1.666... with 2 decimals is compared as
  // 167 and no floating-point tolerance is needed.
  EXPECT_EQ(ShownDigits(f.colonistGrowth, 2), 167);  // 5 / (10 / 5 + 1)
  EXPECT_EQ(f.colonistIncome, 50);
  // The exact result is 1.29, and the safe tax below comes to 12.35. No fraction in this test
  // reaches a half, so these numbers do not tell cutting off from rounding.
  EXPECT_EQ(f.colonistHappinessChange, 1);  // 10 - sqrt(0.5) - 8
  EXPECT_EQ(f.safeColonistTax, 12);         // (9.29 + 0.99) / 0.8 - 0.5
  // 100000 clans are 100.0 thousand, which gives the digits 1000 with one decimal.
  EXPECT_EQ(ShownDigits(f.colonistLimitThousands, 1), 1000);
  EXPECT_EQ(f.maxMines, 269);      // sqrt(4800) + 200
  EXPECT_EQ(f.maxFactories, 170);  // sqrt(4900) + 100
  EXPECT_TRUE(f.hasNatives);
  EXPECT_EQ(f.maxNativeClans, 156000);
  EXPECT_EQ(ShownDigits(f.nativeGrowth, 2), 200);  // 4 / (5 / 5 + 1)
  EXPECT_EQ(f.nativeIncome, 240);                  // 2 * 5 * 20000 * 6 / 5000
  EXPECT_EQ(f.nativeHappinessChange, 2);           // 3 + 5 - sqrt(2) - 4.25
  EXPECT_EQ(f.safeNativeTax, 8);                   // (6.59 + 0.99) / 0.85 - 0.5
  EXPECT_EQ(f.nativeSafeIncome, 384);              // 2 * 8 * 20000 * 6 / 5000
  EXPECT_EQ(f.nativeThousands, 20);
  EXPECT_EQ(f.nativeLimitThousands, 156);
  EXPECT_EQ(ShownDigits(f.nativeTenThousands, 1), 20);
}

TEST(PlanetFigures, ScannedPlanetsHaveNoGrowth) {
  PlanetRecord planet = PlanetA();
  planet.set_planetId(12);
  // Asked for in turn, as the own and the scanned sections would: each
  // answer is for its own section.
  for (int round = 0; round < 2; ++round) {
    // This reference is valid only until the next FiguresOf call, so its fields are read before
    // the scanned figures are asked for.
    const PlanetFigures& own = FiguresOf(planet, false);
    EXPECT_EQ(ShownDigits(own.colonistGrowth, 2), 167);
    EXPECT_EQ(ShownDigits(own.nativeGrowth, 2), 200);
    const PlanetFigures& scanned = FiguresOf(planet, true);
    EXPECT_EQ(ShownDigits(scanned.colonistGrowth, 2), 0);
    EXPECT_EQ(ShownDigits(scanned.nativeGrowth, 2), 0);
    // Only growth depends on the section; income is worked out for a scanned planet as well.
    EXPECT_EQ(scanned.colonistIncome, 50);
  }
}

TEST(PlanetFigures, WithoutNativesTheirFiguresAreZero) {
  PlanetRecord planet = PlanetA();
  // Only the clan count is cleared. The native race and tax stay set, so the zeros below must
  // follow from the count alone.
  planet.set_nativeClans(0);
  PlanetFigures f = ComputePlanetFigures(planet, false);
  EXPECT_FALSE(f.hasNatives);
  EXPECT_EQ(f.maxNativeClans, 0);
  EXPECT_EQ(f.nativeIncome, 0);
  EXPECT_EQ(f.safeNativeTax, 0);
  EXPECT_EQ(f.nativeSafeIncome, 0);
  EXPECT_EQ(f.nativeLimitThousands, 0);
  EXPECT_EQ(f.colonistIncome, 50);
}

// A kept value must never outlive the record it came from: a game loaded
// anew holds other records under the same planet ids.
TEST(PlanetFigures, KeptFiguresFollowEveryChangeOfTheRecord) {
  // One change to the record together with a figure that depends on the changed field.
  struct Case {
    const char* what;
    std::function<void(PlanetRecord&)> change;
    std::function<std::int64_t(const PlanetFigures&)> figure;
  };
  const Case cases[] = {
      {"colonist tax", [](PlanetRecord& p) { p.set_colonistTax(20); },
       [](const PlanetFigures& f) { return f.colonistIncome; }},
      {"temperature", [](PlanetRecord& p) { p.set_temperatureCode(20); },
       [](const PlanetFigures& f) { return f.maxColonistClans; }},
      {"natives gone", [](PlanetRecord& p) { p.set_nativeClans(0); },
       [](const PlanetFigures& f) { return f.hasNatives ? 1 : 0; }},
      {"native race", [](PlanetRecord& p) { p.set_nativeRace(1); },
       [](const PlanetFigures& f) { return f.nativeIncome; }},
      {"mines", [](PlanetRecord& p) { p.set_mines(400); },
       [](const PlanetFigures& f) { return f.safeNativeTax; }},
      {"colonists", [](PlanetRecord& p) { p.set_colonistClans(100); },
       [](const PlanetFigures& f) { return f.maxMines; }},
  };
  for (const Case& c : cases) {
    PlanetRecord planet = PlanetA();
    planet.set_planetId(77);
    // This call leaves figures of the unchanged record under id 77. From the second case on, it
    // must itself replace those of the previous case's changed record.
    std::int64_t before = c.figure(FiguresOf(planet, false));
    c.change(planet);
    // ComputePlanetFigures keeps nothing, so it gives the right answer for the changed record
    // independently.
    std::int64_t expected = c.figure(ComputePlanetFigures(planet, false));
    // Without a difference here, a stale kept value would equal the expected one and the check
    // below would prove nothing.
    ASSERT_NE(before, expected) << c.what << ": the change must move the figure";
    EXPECT_EQ(c.figure(FiguresOf(planet, false)), expected) << c.what;
  }
}

TEST(PlanetFigures, IdsOutsideTheTableAreWorkedOutEachTime) {
  // The ids lie on both sides of the valid range 1 to kPlanets.
  for (int id : {0, -3, kPlanets + 1}) {
    PlanetRecord planet = PlanetA();
    planet.set_planetId(static_cast<std::int16_t>(id));
    EXPECT_EQ(FiguresOf(planet, false).colonistIncome, 50) << id;
    // Doubling the tax from 10 to 20 under the same id must double the income from 50 to 100.
    planet.set_colonistTax(20);
    EXPECT_EQ(FiguresOf(planet, false).colonistIncome, 100) << id;
  }
}
}  // namespace
