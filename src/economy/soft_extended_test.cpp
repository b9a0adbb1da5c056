// The software extended type on its own, on every processor: known x87
// results, ties, the edges of its range and the sine's correctly rounded
// values. soft_extended_x87_test.cpp compares it with the hardware.

#include "economy/soft_extended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {
constexpr std::uint64_t kLeading = std::uint64_t{1} << 63;

SoftExtended Bits(std::uint64_t significand, std::uint16_t signAndExponent) {
  return SoftExtended::FromBits({significand, signAndExponent});
}

// 2^exponent.
SoftExtended Pow2(int exponent) {
  return Bits(kLeading, static_cast<std::uint16_t>(kExtendedBias + exponent));
}

struct BitsCase {
  const char* what;
  SoftExtended result;
  ExtendedBits expected;
};

TEST(SoftExtended, RoundsEachOperationToNearestEven) {
  const SoftExtended two63 = Pow2(63);
  const BitsCase cases[] = {
      {"1 / 3", SoftExtended(1) / 3, {0xaaaaaaaaaaaaaaab, 0x3ffd}},
      {"1 / 10", SoftExtended(1) / 10, {0xcccccccccccccccd, 0x3ffb}},
      {"sqrt 2", Sqrt(SoftExtended(2)), {0xb504f333f9de6484, 0x3fff}},
      {"sqrt 1/4", Sqrt(SoftExtended(0.25)), {kLeading, 0x3ffe}},
      // The root's rest m - r^2 equals r: sqrt(m) lies below r + 1/2, so down.
      {"sqrt(1 + 2^-63), rest equal to the root", Sqrt(Bits(kLeading + 1, 0x3fff)), {kLeading, 0x3fff}},
      {"sqrt(4 - 2^-62), rest equal to the root",
       Sqrt(Bits(~std::uint64_t{0}, 0x4000)),
       {~std::uint64_t{0}, 0x3fff}},
      // The rest equals 2 r: r is the floor, r + 1 already too big.
      {"sqrt(1 + 2^-62), rest twice the root", Sqrt(Bits(kLeading + 2, 0x3fff)), {kLeading + 1, 0x3fff}},
      {"sqrt(4 + 2^-60), rest twice the root", Sqrt(Bits(kLeading + 2, 0x4001)), {kLeading + 1, 0x4000}},
      // 2^63 + 1/2 lies halfway: to the even 2^63; 2^63 + 3/2 to 2^63 + 2.
      {"sum tie to even, down", two63 + 0.5, {kLeading, 0x403e}},
      {"sum tie to even, up", two63 + 1.5, {kLeading + 2, 0x403e}},
      {"sum just above a tie", two63 + (0.5 + Pow2(-60)), {kLeading + 1, 0x403e}},
      // (2^32 + 1)^2 = 2^64 + 2^33 + 1: halfway, to the even 2^64 + 2^33;
      // (2^32 + 3)(2^32 + 1) = 2^64 + 2^34 + 3: halfway, to 2^64 + 2^34 + 4.
      {"product tie",
       SoftExtended(4294967297) * SoftExtended(4294967297),
       {kLeading + (std::uint64_t{1} << 32), 0x403f}},
      {"product tie, odd side",
       SoftExtended(4294967299) * SoftExtended(4294967297),
       {kLeading + (std::uint64_t{1} << 33) + 2, 0x403f}},
      {"cancellation is exact", SoftExtended(1) - Bits(0xffffffffffffffff, 0x3ffe), {kLeading, 0x3fbf}},
      {"far smaller addend only rounds", SoftExtended(1) + Pow2(-100), {kLeading, 0x3fff}},
      // Below 1 the spacing is 2^-64: 1 - 2^-65 is a tie (to the even 1),
      // 1 - 3 * 2^-66 lies nearer to 1 - 2^-64.
      {"difference tie goes to the even 1", SoftExtended(1) - Pow2(-65), {kLeading, 0x3fff}},
      {"difference below a tie",
       SoftExtended(1) - Bits(0xc000000000000000, 0x3fff - 65),
       {~std::uint64_t{0}, 0x3ffe}},
      {"x - x is +0", SoftExtended(3) - SoftExtended(3), {0, 0}},
  };
  for (const BitsCase& c : cases) EXPECT_EQ(c.result.bits, c.expected) << c.what;
}

TEST(SoftExtended, IntegersEnterExactly) {
  const BitsCase cases[] = {
      {"0", SoftExtended(0), {0, 0}},
      {"-1", SoftExtended(-1), {kLeading, 0xbfff}},
      {"int32 minimum", SoftExtended(std::numeric_limits<std::int32_t>::min()), {kLeading, 0xc01e}},
      {"int64 minimum", SoftExtended(std::numeric_limits<std::int64_t>::min()), {kLeading, 0xc03e}},
      {"uint64 maximum",
       SoftExtended(std::numeric_limits<std::uint64_t>::max()),
       {~std::uint64_t{0}, 0x403e}},
      {"int16 maximum", SoftExtended(std::int16_t{32767}), {0xfffe000000000000, 0x400d}},
  };
  for (const BitsCase& c : cases) EXPECT_EQ(c.result.bits, c.expected) << c.what;
}

TEST(SoftExtended, EdgesOfTheRange) {
  const SoftExtended inf = std::numeric_limits<SoftExtended>::infinity();
  const SoftExtended largest = std::numeric_limits<SoftExtended>::max();
  EXPECT_EQ(largest * 2, inf);
  EXPECT_EQ(-largest - largest, -inf);
  EXPECT_EQ(SoftExtended(1) / 0, inf);
  // Below 2^-16382 a result is zero of its sign (the hardware would keep a
  // subnormal); the exponent field 0 holds nothing but zero.
  const BitsCase smallest[] = {
      {"2^-16382 / 4", Pow2(-16382) / 4, {0, 0}},
      {"-2^-16382 / 4", -Pow2(-16382) / 4, {0, 0x8000}},
      {"2^-16382 / 2", Pow2(-16382) / 2, {0, 0}},
      {"-2^-16382 / 2", -Pow2(-16382) / 2, {0, 0x8000}},
      {"1.5 * 2^-16383", Bits(0xc000000000000000, 0x0001) * 0.5, {0, 0}},
      {"2^-16383 by ldexp", Ldexp(SoftExtended(1), -16383), {0, 0}},
      {"the largest just below 2^-16382", Bits(~std::uint64_t{0}, 0x0001) * 0.5, {0, 0}},
      {"2^-16382 itself", Pow2(-16381) / 2, {kLeading, 0x0001}},
      {"2^-16382 by ldexp", Ldexp(SoftExtended(1), -16382), {kLeading, 0x0001}},
  };
  for (const BitsCase& c : smallest) EXPECT_EQ(c.result.bits, c.expected) << c.what;
  EXPECT_TRUE(IsNaN(Sqrt(SoftExtended(-1))));
  EXPECT_TRUE(IsNaN(inf - inf));
  EXPECT_TRUE(IsNaN(SoftExtended(0) / 0));
  EXPECT_EQ(Sqrt(-SoftExtended(0)).bits, (ExtendedBits{0, 0x8000}));
  EXPECT_FALSE(IsFinite(inf));
}

TEST(SoftExtended, ComparesAsIeeeDoes) {
  const SoftExtended nan = std::numeric_limits<SoftExtended>::quiet_NaN();
  const SoftExtended one = 1;
  const SoftExtended justAbove = Bits(kLeading + 1, 0x3fff);
  EXPECT_TRUE(one < justAbove);
  EXPECT_TRUE(-justAbove < -one);
  EXPECT_TRUE(SoftExtended(-3) < SoftExtended(2));
  EXPECT_TRUE(SoftExtended(0) == -SoftExtended(0));
  EXPECT_TRUE(one >= one);
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  EXPECT_FALSE(nan < one || nan > one || nan <= one || nan >= one);
}

TEST(SoftExtended, FloorFrexpAndLdexp) {
  EXPECT_EQ(Floor(SoftExtended(2.5)), 2);
  EXPECT_EQ(Floor(SoftExtended(-2.5)), -3);
  EXPECT_EQ(Floor(SoftExtended(-0.25)), -1);
  EXPECT_EQ(Floor(SoftExtended(0.25)).bits, ExtendedBits{});
  EXPECT_EQ(Floor(Pow2(62) + 1), Pow2(62) + 1);
  int exponent = 0;
  EXPECT_EQ(Frexp(SoftExtended(-12), &exponent), -0.75);
  EXPECT_EQ(exponent, 4);
  EXPECT_EQ(Ldexp(SoftExtended(3), -2), 0.75);
}

// The sine of the climate formula's angles, code * pi / 100, rounded
// correctly (checked against a 300-bit reference): 96 to 98 are codes where
// a library sine can be one unit off.
TEST(SoftExtended, SineOfTemperatureCodes) {
  const SoftExtended pi = Bits(0xc90fdaa22168c235, 0x4000);
  struct Case {
    int code;
    ExtendedBits expected;
  };
  const Case cases[] = {
      {0, {0, 0}},
      {1, {0x80a8916fbac30233, 0x3ffa}},
      {17, {0x825089c8f5171ebf, 0x3ffe}},
      {50, {kLeading, 0x3fff}},
      {96, {0x80575aed0adefc3b, 0x3ffc}},
      {97, {0xc0bbdbffe0bf7c41, 0x3ffb}},
      {98, {0x809850df049bc926, 0x3ffb}},
      {99, {0x80a8916fbac3022e, 0x3ffa}},
      // Next to a multiple of pi the sine is the angle's distance from it.
      {100, {0xc4c6628b80dc1cd1, 0x3fc0}},
      {-100, {0xc4c6628b80dc1cd1, 0xbfc0}},
      {1000, {0x85040268cf766dfd, 0x3fc4}},
  };
  for (const Case& c : cases) {
    SoftExtended angle = SoftExtended(c.code) * pi;
    angle = angle / 100;
    EXPECT_EQ(Sine(angle).bits, c.expected) << c.code;
  }
  EXPECT_TRUE(IsNaN(Sine(Pow2(20))));
  EXPECT_TRUE(IsNaN(Sine(std::numeric_limits<SoftExtended>::infinity())));
}
}  // namespace
