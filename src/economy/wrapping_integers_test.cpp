/*
 * Checks that narrowing, adding and multiplying keep only the low 16 or 32 bits, read as a signed
 * value, at and just past both ends of the range.
 */
#include "economy/wrapping_integers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();

TEST(IntegerWraps, KeepTheLowBits) {
  EXPECT_EQ(Low16(60000), -5536);
  EXPECT_EQ(Low16(65536), 0);
  EXPECT_EQ(Low16(-32769), 32767);
  EXPECT_EQ(Low16(-1), -1);
  EXPECT_EQ(Low32(std::int64_t{1} << 31), kMin32);
  EXPECT_EQ(Low32(-(std::int64_t{1} << 31) - 1), kMax32);
  // The product is formed in 64 bits and fits in 32, so it must come through unchanged.
  EXPECT_EQ(Low32(std::int64_t{5000} * 20000), 100000000);
}

TEST(IntegerWraps, SumsAndProductsGoRoundThe32BitRange) {
  EXPECT_EQ(WrapAdd(kMax32, 1), kMin32);
  EXPECT_EQ(WrapAdd(kMin32, -1), kMax32);
  EXPECT_EQ(WrapAdd(-5, 3), -2);
  EXPECT_EQ(WrapMul(65536, 65536), 0);
  // Twice 2^31 - 1 is 2^32 - 2, whose low 32 bits read as -2.
  EXPECT_EQ(WrapMul(kMax32, 2), -2);
  EXPECT_EQ(WrapMul(-3, 7), -21);
  std::int32_t sum = kMax32;
  AddTo(sum, 2);
  EXPECT_EQ(sum, kMin32 + 1);
}
}  // namespace
