#include "listings/row_columns.h"

#include <gtest/gtest.h>

#include "gamedata/game.h"
#include "output/field_format.h"

namespace {
// Each density in width 2 between parentheses, after its amount in width 5:
// the short ones as pieces of their own, the rest as fields.
TEST(RowColumns, MineralsInGroundWithEveryKindOfDensity) {
  struct Case {
    std::int16_t density;
    const char* expected;
  };
  const Case cases[] = {
      {0, "( 0)"},    {9, "( 9)"},  {10, "(10)"},         {99, "(99)"},
      {100, "(100)"}, {-1, "(-1)"}, {-32768, "(-32768)"},
  };
  for (const Case& c : cases) {
    PlanetRecord planet;
    for (int k = kFuel; k <= kMolybdenum; ++k) {
      planet.set_ground(k, 7 * k);
      planet.set_density(k, c.density);
    }
    LineBuffer line;
    AppendMineralsInGround(line, planet);
    std::string expected;
    for (int k = kFuel; k <= kMolybdenum; ++k) expected += IntField(std::int64_t{7} * k, 5) + c.expected;
    EXPECT_EQ(Text(line), expected) << c.density;
  }
}
}  // namespace
