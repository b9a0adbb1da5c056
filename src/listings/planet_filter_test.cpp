/*
 * Checks both planet tests at their boundaries: PassesFilter with thresholds at and just above a
 * known amount, in the own and the scanned section, and PassesOwner with every kind of choice
 * against three owners. SamplePlanet supplies the amounts for most filter tests, while the edge
 * cases build a bare record and set only what they need. The expected amounts in the case tables
 * are sums of SamplePlanet's fields, so changing a field there means changing the tables too.
 */
#include "listings/planet_filter.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "gamedata/player_layouts.h"

namespace {

// A planet whose amounts are all distinct, so each code reads its own fields.
PlanetRecord SamplePlanet() {
  // Mined amounts are tens and ground amounts thousands, so a sum shows which parts went into it:
  // 9090 is 90 mined plus 9000 in the ground.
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
  const char* what;
};

class MineralFilterTest : public testing::TestWithParam<FilterCase> {};

// The threshold passes at the amount and fails one above it, in both sections.
TEST_P(MineralFilterTest, PassesAtTheAmountOnly) {
  PlanetRecord p = SamplePlanet();
  const FilterCase& c = GetParam();
  for (bool scanned : {false, true}) {
    // The threshold is 16 bits wide, so amounts in the table must stay below 32767 for the
    // one-higher check to fit.
    EXPECT_TRUE(PassesFilter(p, c.code, static_cast<std::int16_t>(c.amount), scanned)) << c.code;
    EXPECT_FALSE(PassesFilter(p, c.code, static_cast<std::int16_t>(c.amount + 1), scanned)) << c.code;
  }
}

// The codes run in three groups of five: 1 to 5 for mined, the same plus 16 for ground, and plus
// 32 for both. Code 33 is therefore fuel, 10 + 1000 = 1010.
INSTANTIATE_TEST_SUITE_P(
    EachCode, MineralFilterTest,
    testing::Values(FilterCase{1, 10, "fuel mined"}, FilterCase{2, 20, "tritanium mined"},
                    FilterCase{3, 30, "duranium mined"}, FilterCase{4, 40, "molybdenum mined"},
                    FilterCase{5, 90, "T+D+M mined"}, FilterCase{17, 1000, "fuel in ground"},
                    FilterCase{18, 2000, "tritanium in ground"}, FilterCase{19, 3000, "duranium in ground"},
                    FilterCase{20, 4000, "molybdenum in ground"}, FilterCase{21, 9000, "T+D+M in ground"},
                    FilterCase{33, 1010, "fuel mined and in ground"},
                    FilterCase{34, 2020, "tritanium mined and in ground"},
                    FilterCase{35, 3030, "duranium mined and in ground"},
                    FilterCase{36, 4040, "molybdenum mined and in ground"},
                    FilterCase{37, 9090, "T+D+M mined and in ground"}),
    NameFromWhat());

TEST(PlanetFilterTest, SuppliesAndMoneyFiltersApplyToOwnPlanetsOnly) {
  PlanetRecord p = SamplePlanet();
  struct {
    int code;
    std::int32_t amount;
  } cases[] = {{kSuppliesFilter, 500}, {kMegacreditsFilter, 700}, {kMegacreditsAndSuppliesFilter, 1200}};
  for (auto [code, amount] : cases) {
    EXPECT_TRUE(PassesFilter(p, code, static_cast<std::int16_t>(amount), false)) << code;
    EXPECT_FALSE(PassesFilter(p, code, static_cast<std::int16_t>(amount + 1), false)) << code;
    // 32767 is the highest possible threshold and far above each amount here, so a scanned planet
    // can pass only because its amount is not compared.
    EXPECT_TRUE(PassesFilter(p, code, 32767, true)) << code;
  }
}

TEST(PlanetFilterTest, NoFilterAndScannedOnly) {
  PlanetRecord p = SamplePlanet();
  EXPECT_TRUE(PassesFilter(p, kNoFilter, 0, false));
  EXPECT_TRUE(PassesFilter(p, kNoFilter, 0, true));
  // The minimum of 0 would let any of the sample's amounts through, so this refusal comes from the
  // section alone.
  EXPECT_FALSE(PassesFilter(p, kScannedOnly, 0, false));
  EXPECT_TRUE(PassesFilter(p, kScannedOnly, 0, true));
}

TEST(PlanetFilterTest, NegativeMinimumPassesEveryAmountThatIsNotNegative) {
  PlanetRecord p;
  EXPECT_TRUE(PassesFilter(p, 1, -5, false));
  // -6 is one below the threshold of -5, which shows that the minimum keeps its sign in the
  // comparison.
  p.set_minedFuel(-6);
  EXPECT_FALSE(PassesFilter(p, 1, -5, false));
}

TEST(PlanetFilterTest, SumsWrapIn32Bits) {
  PlanetRecord p;
  // 2147483647 + 1 wraps to -2147483648, below the threshold of 0. A sum kept in 64 bits would
  // pass instead.
  p.set_minedTritanium(0x7FFFFFFF);
  p.set_minedDuranium(1);  // the sum wraps to the most negative value
  EXPECT_FALSE(PassesFilter(p, 5, 0, false));
}

}  // namespace

namespace {

// One owner choice with the answer expected for each of three owners.
struct OwnerCase {
  OwnerChoice choice;
  // Whether planets owned by the player (4), by player 7, and by nobody pass.
  bool own, other, unowned;
  const char* what;
};

TEST(OwnerChoiceTest, EachChoiceLetsItsOwnersThrough) {
  const OwnerCase cases[] = {
      {{OwnerKind::Any, 0}, true, true, true, "every owner"},
      {{OwnerKind::Own, 0}, true, false, false, "own"},
      {{OwnerKind::Foreign, 0}, false, true, false, "foreign"},
      {{OwnerKind::Unowned, 0}, false, false, true, "none"},
      {{OwnerKind::Player, 7}, false, true, false, "player 7"},
      {{OwnerKind::Player, 4}, true, false, false, "the player's own number"},
      {{OwnerKind::Player, 9}, false, false, false, "a player with no planet here"},
  };
  for (const OwnerCase& c : cases) {
    // One record takes the three owners in turn while the current player stays 4, so only the
    // owner field can change the answer.
    PlanetRecord planet;
    planet.set_owner(4);
    EXPECT_EQ(PassesOwner(planet, c.choice, 4), c.own) << c.what;
    planet.set_owner(7);
    EXPECT_EQ(PassesOwner(planet, c.choice, 4), c.other) << c.what;
    planet.set_owner(0);
    EXPECT_EQ(PassesOwner(planet, c.choice, 4), c.unowned) << c.what;
  }
}

}  // namespace
