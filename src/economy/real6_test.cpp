/*
 * Checks the rounding to 40 significant bits in three ways: hand-built values around the rounding
 * bit and the lower end of the range, properties that must hold for a rounded value, and a
 * comparison with a second implementation over a million random inputs. That second implementation
 * works arithmetically through Frexp, Floor and Ldexp, so it shares no bit handling with the
 * function under test.
 */
#include "economy/real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {
// Sums of these powers place single bits exactly, since an Extended has 64 significant bits: 1 +
// Pow2(-63) still fits.
Extended Pow2(int exponent) { return Ldexp(Extended{1}, exponent); }

struct Real6Case {
  const char* what;
  Extended input;
  Extended expected;
};

// Bit 1 is the leading bit, worth 2^0 for values in [1, 2): bit 40 is worth
// 2^-39, the first dropped bit (41) 2^-40.
TEST(RoundToReal6, KeepsFortyBitsAndRoundsTheFortyFirstAwayFromZero) {
  // For 2^100 the last kept bit is worth 2^61 and the rounding bit 2^60, so adding 2^60 is a tie
  // that goes up. 2^-128 - 2^-180 would round up to 2^-128, but its leading bit is already below
  // the range, and that test comes before the rounding.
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
    // Rounding moves a value by at most half of bit 40, which is 2^-40 of its leading bit and so
    // no more than 2^-40 of the value.
    EXPECT_LE(Fabs(once - v), Fabs(v) * Pow2(-40)) << static_cast<double>(v);
  }
}

TEST(RoundToReal6, NonFiniteValuesComeBackUnchanged) {
  constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
  EXPECT_EQ(RoundToReal6(kInf), kInf);
  EXPECT_EQ(RoundToReal6(-kInf), -kInf);
  EXPECT_TRUE(IsNaN(RoundToReal6(std::numeric_limits<Extended>::quiet_NaN())));
}
// The rounding in the general form, on the value rather than its bits.
Extended ReferenceRound(Extended x) {
  int exponent = 0;
  // Frexp gives a fraction in [0.5, 1), so the leading bit is worth 2^(exponent - 1).
  Extended fraction = Frexp(Fabs(x), &exponent);
  if (x == 0 || exponent - 1 < -128) return x == 0 ? x : 0;
  Extended scaled = Ldexp(fraction, 40);
  Extended kept = Floor(scaled);
  // Working on the magnitude makes "half goes up" mean away from zero for both signs. If kept
  // reaches 2^40, the Ldexp below absorbs the carry.
  if (scaled - kept >= Extended{0.5}) kept += 1;
  Extended magnitude = Ldexp(kept, exponent - 40);
  return x < 0 ? -magnitude : magnitude;
}

TEST(RoundToReal6, AgreesWithTheRoundingOfTheValue) {
  // The fixed seed repeats the same inputs on every run, so a failure can be reproduced.
  std::mt19937_64 random(20261223);
  for (int i = 0; i < 1000000; ++i) {
    // Random significands, many of them at or next to a tie at bit 41 or with
    // all kept bits ones, over the exponents met and the edges of the range.
    std::uint64_t bits = random() | std::uint64_t{1} << 63;
    // Clears the 24 dropped bits and sets the topmost of them: an exact tie.
    if (i % 4 == 1) bits = (bits & ~((std::uint64_t{1} << 24) - 1)) | std::uint64_t{1} << 23;
    // Sets the top 41 bits, so rounding up carries out of the significand.
    if (i % 4 == 2) bits |= ~std::uint64_t{0} << 23;
    if (i % 8 == 3) bits += random() % 3 - 1;
    // Leading bits run from 2^-137 to 2^162, reaching below the 2^-128 cutoff.
    Extended value = Ldexp(static_cast<Extended>(bits), static_cast<int>(random() % 300) - 200);
    if (i % 2 == 1) value = -value;
    // ASSERT stops at the first mismatch instead of reporting up to a million.
    ASSERT_EQ(RoundToReal6(value), ReferenceRound(value)) << static_cast<double>(value);
  }
}
}  // namespace
