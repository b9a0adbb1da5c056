/*
 * Checks the climate limits, growth, tax incomes and runnable industry of a planet against figures
 * worked out by hand. Each table row gets a fresh record, in most tests PlanetA() with a few
 * fields replaced, so no row sees another's changes and fields a row leaves alone keep planet A's
 * values. Growth is checked twice: within a tolerance for the rules that stop it, and bit for bit
 * for the rounding.
 */
#include "economy/planet_economy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "economy/extended.h"
#include "gamedata/player_layouts.h"
#include "test_records.h"

namespace {

// The factor is multiplied by the limit before rounding to whole clans: at code 25, 100000 *
// 0.7071068 = 70710.68 gives 70711 and 156000 * 0.7071068 = 110308.66 gives 110309. At code 100
// the factor is a tiny positive number, not zero, and the rounding brings the limits to 0.
TEST(ClimateLimits, FollowTheSineOfTheTemperatureCode) {
  struct Case {
    int temperatureCode;
    std::int32_t colonists, natives;
  };
  const Case cases[] = {
      {50, 100000, 156000},
      {25, 70711, 110309},  // sin 45 degrees = 0.7071068
      {75, 70711, 110309},
      {10, 30902, 48207},  // sin 18 degrees = 0.3090170
      {0, 0, 0},
      {100, 0, 0},
  };
  for (const Case& c : cases) {
    PlanetRecord p = PlanetA();
    p.set_temperatureCode(static_cast<std::int16_t>(c.temperatureCode));
    EXPECT_EQ(MaxColonistClans(p), c.colonists) << c.temperatureCode;
    EXPECT_EQ(MaxNativeClans(p), c.natives) << c.temperatureCode;
  }
  // A factor of exactly 1 lets the growth rows below be worked out from the tax alone.
  EXPECT_EQ(ClimateFactor(PlanetA()), 1);
}

// Shared by the colonist and native tests: clans, tax and happiness go to the population under
// test, and the other one keeps planet A's values.
struct GrowthCase {
  const char* what;
  int temperatureCode, clans, tax, happiness;
  bool scanned;
  double expected;
};

// Codes 16 and 84 lie exactly 34 from 50 and still grow; 15 and 85 lie 35 away and do not. The
// limit is compared with the grown population, not the present one: 95238 * 1.05 = 99999.9 fits
// under 100000, 95239 * 1.05 = 100000.95 does not.
TEST(ColonistGrowth, ZeroOutsideTheTemperatureAndHappinessLimitsAndWhenScanned) {
  const GrowthCase cases[] = {
      {"planet A: 5 / 3", 50, 5000, 10, 80, false, 1.6666667},
      {"scanned", 50, 5000, 10, 80, true, 0},
      {"happiness 70 still grows", 50, 5000, 10, 70, false, 1.6666667},
      {"happiness 69 does not", 50, 5000, 10, 69, false, 0},
      {"code 16: sin 28.8 degrees * 5 / 3", 16, 5000, 10, 80, false, 0.8029228},
      {"code 84 as 16", 84, 5000, 10, 80, false, 0.8029228},
      {"code 15 is too cold", 15, 5000, 10, 80, false, 0},
      {"code 85 is too hot", 85, 5000, 10, 80, false, 0},
      {"grown 95238 * 1.05 stays below 100000", 50, 95238, 0, 80, false, 5},
      {"grown 95239 * 1.05 passes 100000", 50, 95239, 0, 80, false, 0},
      // A tax of -4 gives exactly 25 %: 80000 * 1.25 reaches the limit exactly.
      {"reaching the limit exactly still grows", 50, 80000, -4, 80, false, 25},
      // At -5 the share 1 / (tax / 5 + 1) would divide by zero: no growth, even
      // without clans, where an infinite growth would pass no limit. Its
      // neighbours -4 and -6 grow by 25 and -25.
      {"a tax of -5 gives no growth", 50, 5000, -5, 80, false, 0},
      {"a tax of -5 gives no growth without clans", 50, 0, -5, 80, false, 0},
      {"a tax of -6: 5 / -0.2", 50, 5000, -6, 80, false, -25},
  };
  for (const GrowthCase& c : cases) {
    PlanetRecord p = PlanetA();
    p.set_temperatureCode(static_cast<std::int16_t>(c.temperatureCode));
    p.set_colonistClans(c.clans);
    p.set_colonistTax(static_cast<std::int16_t>(c.tax));
    p.set_colonistHappiness(static_cast<std::int16_t>(c.happiness));
    EXPECT_NEAR(static_cast<double>(ColonistGrowth(p, c.scanned)), c.expected, 1e-6) << c.what;
  }
}

// Natives start from 4 instead of 5, so a tax of 5 gives 4 / (5 / 5 + 1) = 2. Code 85 still lowers
// their limit, to about 70800 clans, but 20000 stay far below it. At code 50, 150001 * 1.04 =
// 156001.04 is just too many.
TEST(NativeGrowth, ZeroWhenUnhappyAtTheLimitOrScannedButNotForTemperature) {
  const GrowthCase cases[] = {
      {"planet A: 4 / 2", 50, 20000, 5, 90, false, 2},
      {"scanned", 50, 20000, 5, 90, true, 0},
      {"happiness 70 still grows", 50, 20000, 5, 70, false, 2},
      {"happiness 69 does not", 50, 20000, 5, 69, false, 0},
      {"code 85 is no limit for natives: sin 153 degrees * 2", 85, 20000, 5, 90, false, 0.9079809},
      {"grown 149999 * 1.04 stays below 156000", 50, 149999, 0, 90, false, 4},
      {"grown 150001 * 1.04 passes 156000", 50, 150001, 0, 90, false, 0},
      {"a tax of -4: 4 / 0.2", 50, 20000, -4, 90, false, 20},
      {"a tax of -5 gives no growth", 50, 20000, -5, 90, false, 0},
      {"a tax of -5 gives no growth without clans", 50, 0, -5, 90, false, 0},
      {"a tax of -6: 4 / -0.2", 50, 20000, -6, 90, false, -20},
  };
  for (const GrowthCase& c : cases) {
    PlanetRecord p = PlanetA();
    p.set_temperatureCode(static_cast<std::int16_t>(c.temperatureCode));
    p.set_nativeClans(c.clans);
    p.set_nativeTax(static_cast<std::int16_t>(c.tax));
    p.set_nativeHappiness(static_cast<std::int16_t>(c.happiness));
    EXPECT_NEAR(static_cast<double>(NativeGrowth(p, c.scanned)), c.expected, 1e-6) << c.what;
  }
}

// The growths and the climate factor are Real6 values: 40 significant bits,
// the 41st rounding away from zero. Their exact bits, so that a dropped
// rounding step shows (a tolerance hides it).
TEST(RealSixFigures, ExactBits) {
  struct Case {
    const char* what;
    int temperatureCode, colonistTax, nativeTax;
    Extended climate, colonistGrowth, nativeGrowth;
  };
  const Case cases[] = {
      // 5 / 3 = 1.1010...: bits 2-40 kept, the 41st (0) drops the rest;
      // 4 / 2.4 likewise.
      {"planet A", 50, 10, 7, 0x1p+0L, 0x1.aaaaaaaaaap+0L, 0x1.aaaaaaaaaap+0L},
      // sin 45 degrees = 0x1.6a09e667f3bc...p-1: the 41st bit is 1, so up.
      {"code 25", 25, 10, 5, 0x1.6a09e667f4p-1L, 0x1.2db2eaabf6p+0L, 0x1.6a09e667f4p+0L},
      {"code 16: sin 28.8 degrees", 16, 10, 5, 0x1.ed50d5cbfap-2L, 0x1.9b18b229fcp-1L, 0x1.ed50d5cbfap-1L},
  };
  // At a native tax of 5 the growth is twice the climate factor, so those two rows expect the
  // factor's digits again with the exponent one higher.
  for (const Case& c : cases) {
    PlanetRecord p = PlanetA();
    p.set_temperatureCode(static_cast<std::int16_t>(c.temperatureCode));
    p.set_colonistTax(static_cast<std::int16_t>(c.colonistTax));
    p.set_nativeTax(static_cast<std::int16_t>(c.nativeTax));
    EXPECT_EQ(ClimateFactor(p), c.climate) << c.what;
    EXPECT_EQ(ColonistGrowth(p, false), c.colonistGrowth) << c.what;
    EXPECT_EQ(NativeGrowth(p, false), c.nativeGrowth) << c.what;
  }
}

// Native tax is tax * clans * government / 5000: for planet A 5 * 20000 * 6 / 5000 = 120, doubled
// to 240. The cap at the colonist clans comes before the doubling, so 100 clans still bring in
// 200.
TEST(TaxIncome, ColonistsNativesAndNativesAtTheirSafeTax) {
  struct Case {
    const char* what;
    int colonists, colonistTax, natives, nativeTax, government, race;
    int colonistIncome, nativeIncome, nativeSafeIncome;
  };
  const Case cases[] = {
      {"planet A: 120 and 192 doubled for race 6", 5000, 10, 20000, 5, 6, 6, 50, 240, 384},
      {"race 2: the safe income is at least 20000 / 100", 5000, 10, 20000, 5, 1, 2, 50, 20, 200},
      {"race 2 keeps a larger safe income (tax 10)", 5000, 10, 20000, 5, 9, 2, 50, 180, 360},
      {"900 limited to 100 clans, then doubled; 810 not limited", 100, 10, 50000, 10, 9, 6, 1, 200, 1620},
      {"0.5 to even", 500, 1, 20000, 5, 6, 6, 0, 240, 384},
      {"1.5 to even", 1500, 1, 20000, 5, 6, 6, 2, 240, 384},
      {"2.5 to even", 2500, 1, 20000, 5, 6, 6, 2, 240, 384},
      {"native halves to even: 2.5 and (safe tax 9) 22.5", 5000, 10, 2500, 1, 5, 1, 50, 2, 22},
  };
  for (const Case& c : cases) {
    PlanetRecord p = PlanetA();
    p.set_colonistClans(c.colonists);
    p.set_colonistTax(static_cast<std::int16_t>(c.colonistTax));
    p.set_nativeClans(c.natives);
    p.set_nativeTax(static_cast<std::int16_t>(c.nativeTax));
    p.set_nativeGovernment(static_cast<std::int16_t>(c.government));
    p.set_nativeRace(static_cast<std::int16_t>(c.race));
    EXPECT_EQ(ColonistIncome(p), c.colonistIncome) << c.what;
    EXPECT_EQ(NativeIncome(p), c.nativeIncome) << c.what;
    // This overload works out the safe tax itself, so the row's nativeTax does not enter the
    // formula as the rate.
    EXPECT_EQ(NativeSafeIncome(p), c.nativeSafeIncome) << c.what;
  }
}

// Below the base each clan runs one; from the base on, only the square root of the excess is
// added. So 199 clans run 199 mines, but 100 + 9.95, rounded to 110, factories.
TEST(RunnableIndustry, SquareRootAboveTheBase) {
  struct Case {
    std::int32_t clans;
    int mines, factories;
  };
  const Case cases[] = {
      {150, 150, 107},   // sqrt(50) = 7.07
      {5432, 272, 173},  // sqrt(5232) = 72.33, sqrt(5332) = 73.02
      {0, 0, 0},        {99, 99, 99}, {100, 100, 100},
      {199, 199, 110},                                                                   // sqrt(99) = 9.95
      {200, 200, 110},  {-5, -5, -5}, {std::numeric_limits<std::int32_t>::min(), 0, 0},  // low 16 bits
  };
  for (const Case& c : cases) {
    // An otherwise default record is enough, as RunnableBy reads only the colonist clans.
    PlanetRecord p;
    p.set_colonistClans(c.clans);
    EXPECT_EQ(MaxMines(p), c.mines) << c.clans;
    EXPECT_EQ(MaxFactories(p), c.factories) << c.clans;
  }
}
}  // namespace
