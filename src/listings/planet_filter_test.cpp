#include "listings/planet_filter.h"

#include <gtest/gtest.h>

#include "gamedata/player_layouts.h"

namespace {

// A planet whose amounts are all distinct, so each code reads its own fields.
PlanetRecord SamplePlanet() {
  PlanetRecord p;
  p.set_minedFuel(10);
  p.set_minedTritanium(20);
  p.set_minedDuranium(30);
  p.set_minedMolybdenum(40);
  p.set_groundFuel(1000);
  p.set_groundTritanium(2000);
  p.set_groundDuranium(3000);
  p.set_groundMolybdenum(4000);
  p.set_supplies(500);
  p.set_megacredits(700);
  return p;
}

struct FilterCase {
  int code;
  std::int32_t amount;  // the amount the code tests on SamplePlanet
};

class MineralFilterTest : public testing::TestWithParam<FilterCase> {};

// The threshold passes at the amount and fails one above it, in both sections.
TEST_P(MineralFilterTest, PassesAtTheAmountAndFailsAboveIt) {
  PlanetRecord p = SamplePlanet();
  auto [code, amount] = GetParam();
  for (bool scanned : {false, true}) {
    EXPECT_TRUE(PassesFilter(p, code, static_cast<std::int16_t>(amount), scanned)) << code;
    EXPECT_FALSE(PassesFilter(p, code, static_cast<std::int16_t>(amount + 1), scanned)) << code;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryMineralCode, MineralFilterTest,
    testing::Values(FilterCase{1, 10}, FilterCase{2, 20}, FilterCase{3, 30}, FilterCase{4, 40},
                    FilterCase{5, 90},  // tritanium + duranium + molybdenum, no fuel
                    FilterCase{17, 1000}, FilterCase{18, 2000}, FilterCase{19, 3000},
                    FilterCase{20, 4000}, FilterCase{21, 9000}, FilterCase{33, 1010},
                    FilterCase{34, 2020}, FilterCase{35, 3030}, FilterCase{36, 4040},
                    FilterCase{37, 9090}));

TEST(PlanetFilterTest, SuppliesAndMoneyFiltersApplyToOwnPlanetsOnly) {
  PlanetRecord p = SamplePlanet();
  struct { int code; std::int32_t amount; } cases[] = {
      {kSuppliesFilter, 500}, {kMegacreditsFilter, 700}, {kMegacreditsAndSuppliesFilter, 1200}};
  for (auto [code, amount] : cases) {
    EXPECT_TRUE(PassesFilter(p, code, static_cast<std::int16_t>(amount), false)) << code;
    EXPECT_FALSE(PassesFilter(p, code, static_cast<std::int16_t>(amount + 1), false)) << code;
    EXPECT_TRUE(PassesFilter(p, code, 32767, true)) << code;
  }
}

TEST(PlanetFilterTest, NoFilterAndScannedOnly) {
  PlanetRecord p = SamplePlanet();
  EXPECT_TRUE(PassesFilter(p, kNoFilter, 0, false));
  EXPECT_TRUE(PassesFilter(p, kNoFilter, 0, true));
  EXPECT_FALSE(PassesFilter(p, kScannedOnly, 0, false));
  EXPECT_TRUE(PassesFilter(p, kScannedOnly, 0, true));
}

TEST(PlanetFilterTest, NegativeMinimumPassesEveryAmountThatIsNotNegative) {
  PlanetRecord p;
  EXPECT_TRUE(PassesFilter(p, 1, -5, false));
  p.set_minedFuel(-6);
  EXPECT_FALSE(PassesFilter(p, 1, -5, false));
}

TEST(PlanetFilterTest, SumsWrapIn32Bits) {
  PlanetRecord p;
  p.set_minedTritanium(0x7FFFFFFF);
  p.set_minedDuranium(1);  // the sum wraps to the most negative value
  EXPECT_FALSE(PassesFilter(p, 5, 0, false));
}

}  // namespace
