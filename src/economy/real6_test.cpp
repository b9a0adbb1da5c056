#include "economy/real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
Extended Pow2(int exponent) { return std::ldexp(Extended{1}, exponent); }

struct Real6Case {
  const char* what;
  Extended input;
  Extended expected;
};

// Bit 1 is the leading bit, worth 2^0 for values in [1, 2): bit 40 is worth
// 2^-39, the first dropped bit (41) 2^-40.
TEST(RoundToReal6, KeepsFortyBitsAndRoundsTheFortyFirstAwayFromZero) {
  const Real6Case cases[] = {
      {"zero", 0, 0},
      {"forty bits kept as they are", 1 + Pow2(-39), 1 + Pow2(-39)},
      {"exact tie at bit 41 goes up", 1 + Pow2(-40), 1 + Pow2(-39)},
      {"negative tie goes away from zero", -(1 + Pow2(-40)), -(1 + Pow2(-39))},
      {"just below the tie goes down", 1 + Pow2(-40) - Pow2(-63), 1},
      {"just above the tie goes up", 1 + Pow2(-40) + Pow2(-63), 1 + Pow2(-39)},
      {"bits after bit 41 alone are dropped", 1 + Pow2(-41) + Pow2(-63), 1},
      {"forty ones stay", 2 - Pow2(-39), 2 - Pow2(-39)},
      {"carry out of forty-one ones raises the exponent", 2 - Pow2(-40), 2},
      {"large magnitudes round the same way", Pow2(100) + Pow2(60), Pow2(100) + Pow2(61)},
      {"small magnitudes round the same way", Pow2(-100) + Pow2(-140), Pow2(-100) + Pow2(-139)},
      {"smallest positive value", Pow2(-128), Pow2(-128)},
      {"below the smallest value is zero", Pow2(-129), 0},
      {"just below the smallest value is zero, not rounded up", Pow2(-128) - Pow2(-180), 0},
      {"tiny negative is zero", -Pow2(-130) * 3, 0},
      {"negative smallest magnitude is kept", -Pow2(-129) * 3, -Pow2(-129) * 3},
  };
  for (const Real6Case& c : cases) EXPECT_EQ(RoundToReal6(c.input), c.expected) << c.what;
}

TEST(RoundToReal6, HeldValueIsStable) {
  const Extended values[] = {0.1L, 2.0L / 3, -1234.5678L, 1e30L};
  for (Extended v : values) {
    Real6 once = RoundToReal6(v);
    EXPECT_EQ(RoundToReal6(once), once) << static_cast<double>(v);
    EXPECT_LE(std::fabs(once - v), std::fabs(v) * Pow2(-40)) << static_cast<double>(v);
  }
}

TEST(RoundToReal6, NonFiniteValuesComeBackUnchanged) {
  constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
  EXPECT_EQ(RoundToReal6(kInf), kInf);
  EXPECT_EQ(RoundToReal6(-kInf), -kInf);
  EXPECT_TRUE(std::isnan(RoundToReal6(std::numeric_limits<Extended>::quiet_NaN())));
}
}  // namespace
