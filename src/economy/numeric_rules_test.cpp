/*
 * Runs tables of inputs through RoundHalfEven and TruncTowardZero and compares both results with
 * the expected integers. The inputs are of type Extended, so the build's choice of number type
 * decides which overloads are tested. The tables cover halves and near-whole values, then NaN,
 * infinities and overflow, then the processor's rounding modes.
 */
#include "economy/numeric_rules.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>

namespace {
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
const Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();

struct RoundingCase {
  Extended input;
  std::int32_t halfEven;
  std::int32_t truncated;
};

// 2.5 and 3.5 tell half-to-even from half-up: 2 is even and stays, 3 is odd and goes to 4. The
// values next to 3 need the full 64-bit significand, as binary64 would already read them as 3.
TEST(IntegerRounding, HalvesGoToEvenAndTruncationDropsTowardZero) {
  const RoundingCase cases[] = {
      {0.5L, 0, 0},
      {1.5L, 2, 1},
      {2.5L, 2, 2},
      {3.5L, 4, 3},
      {-0.5L, 0, 0},
      {-1.5L, -2, -1},
      {-2.5L, -2, -2},
      {2.4999L, 2, 2},
      {2.5001L, 3, 2},
      {-0.7L, -1, 0},
      {-1.55L, -2, -1},
      {1.99L, 2, 1},
      {0, 0, 0},
      {-3, -3, -3},
      {2147483647.4L, kMax32, kMax32},
      {-2147483648.5L, kMin32, kMin32},
      {2147483646.5L, 2147483646, 2147483646},
      // Just short of a whole number: the largest fraction there is.
      {2.9999999999999999998L, 3, 2},
      {-2.9999999999999999998L, -3, -2},
  };
  for (const RoundingCase& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.input), c.halfEven) << static_cast<double>(c.input);
    EXPECT_EQ(TruncTowardZero(c.input), c.truncated) << static_cast<double>(c.input);
  }
}

// NaN of either sign gives 0, while 2147483648, one past the top, must clamp and not wrap to the
// negative end.
TEST(IntegerRounding, ValuesOutsideTheRangeAreTotal) {
  const RoundingCase cases[] = {
      {kNaN, 0, 0},
      {-kNaN, 0, 0},
      {kInf, kMax32, kMax32},
      {-kInf, kMin32, kMin32},
      {1e30L, kMax32, kMax32},
      {-1e30L, kMin32, kMin32},
      {2147483648.0L, kMax32, kMax32},
      {-2147483649.0L, kMin32, kMin32},
  };
  for (const RoundingCase& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.input), c.halfEven) << static_cast<double>(c.input);
    EXPECT_EQ(TruncTowardZero(c.input), c.truncated) << static_cast<double>(c.input);
  }
}
// Nothing in the program sets a rounding mode, but a library it loads could:
// the roundings must not depend on it.
TEST(IntegerRounding, EveryRoundingModeGivesTheSameResults) {
  const RoundingCase cases[] = {
      {0.5L, 0, 0},
      {1.5L, 2, 1},
      {2.5L, 2, 2},
      {-2.5L, -2, -2},
      {2.4999L, 2, 2},
      {-0.7L, -1, 0},
      {-1.55L, -2, -1},
      {2147483647.0L, kMax32, kMax32},
      {-2147483648.0L, kMin32, kMin32},
      {2147483647.6L, kMax32, kMax32},
  };
  const int previous = std::fegetround();
  // With long double on x86, only FE_TONEAREST may take the fistp shortcut; the other modes must
  // reach the written-out form. Under FE_DOWNWARD, fistp would turn 1.5 into 1 instead of 2.
  for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(mode), 0);
    for (const RoundingCase& c : cases) {
      EXPECT_EQ(RoundHalfEven(c.input), c.halfEven) << mode << " " << static_cast<double>(c.input);
      EXPECT_EQ(TruncTowardZero(c.input), c.truncated) << mode << " " << static_cast<double>(c.input);
    }
  }
  std::fesetround(previous);
}
}  // namespace
