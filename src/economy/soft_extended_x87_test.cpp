// The software extended type against the x87 hardware, bit for bit, on the
// operations the economy formulas use. Only where long double is the x87
// format (x86-64); elsewhere there is nothing to compare with.

#include <cfloat>

#if LDBL_MANT_DIG == 64

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "economy/constants.h"
#include "economy/extended.h"
#include "economy/numeric_rules.h"
#include "economy/real6.h"

namespace {
// The constants as long double, whichever type the build's figures use.
const long double kX87Pi = static_cast<long double>(kPi);
const long double kX87Margin = static_cast<long double>(kHappinessMargin);
const long double kX87NativeTax = static_cast<long double>(kNativeTaxFactor);

std::string Hex(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", x);
  return text;
}

// Same bits, or both NaN.
::testing::AssertionResult Same(SoftExtended soft, long double hard) {
  if (BitsOf(hard) == soft.bits || (std::isnan(hard) && IsNaN(soft))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "software " << Hex(static_cast<long double>(soft)) << ", hardware " << Hex(hard);
}

class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  // A random value with a 64-bit significand, its magnitude between
  // 2^-low and 2^high, either sign.
  long double Any(int low = 70, int high = 70) {
    long double x =
        std::ldexp(static_cast<long double>(random_() | std::uint64_t{1} << 63), Between(-low, high) - 63);
    return random_() % 2 == 0 ? x : -x;
  }
  // Only the top `bits` bits of the significand set: products and sums of
  // such values land on exact ties.
  long double Short(int bits, int low = 40, int high = 40) {
    std::uint64_t significand = (random_() | std::uint64_t{1} << 63) & ~(~std::uint64_t{0} >> bits);
    long double x = std::ldexp(static_cast<long double>(significand), Between(-low, high) - 63);
    return random_() % 2 == 0 ? x : -x;
  }
  // x moved by up to `steps` units in the last place either way.
  long double Near(long double x, int steps) {
    for (int n = Between(-steps, steps); n != 0; n += n > 0 ? -1 : 1)
      x = std::nextafter(x, n > 0 ? HUGE_VALL : -HUGE_VALL);
    return x;
  }
  int Between(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<std::uint64_t>(high - low + 1));
  }
  std::int32_t Int32() { return static_cast<std::int32_t>(random_()); }

 private:
  std::mt19937_64 random_;
};

// Every arithmetic operation of the formulas on one pair of operands.
void ExpectSameArithmetic(long double a, long double b) {
  SoftExtended x = a;
  SoftExtended y = b;
  ASSERT_TRUE(Same(x + y, a + b)) << Hex(a) << " + " << Hex(b);
  ASSERT_TRUE(Same(x - y, a - b)) << Hex(a) << " - " << Hex(b);
  ASSERT_TRUE(Same(x * y, a * b)) << Hex(a) << " * " << Hex(b);
  ASSERT_TRUE(Same(x / y, a / b)) << Hex(a) << " / " << Hex(b);
  ASSERT_EQ(x < y, a < b) << Hex(a) << " < " << Hex(b);
  ASSERT_EQ(x <= y, a <= b) << Hex(a) << " <= " << Hex(b);
  ASSERT_EQ(x == y, a == b) << Hex(a) << " == " << Hex(b);
  ASSERT_EQ(x != y, a != b) << Hex(a) << " != " << Hex(b);
  ASSERT_EQ(x > y, a > b) << Hex(a) << " > " << Hex(b);
  ASSERT_EQ(x >= y, a >= b) << Hex(a) << " >= " << Hex(b);
}

void ExpectSameRoundings(long double a) {
  SoftExtended x = a;
  ASSERT_TRUE(Same(RoundToReal6(x), RoundToReal6(a))) << Hex(a);
  ASSERT_EQ(RoundHalfEven(x), RoundHalfEven(a)) << Hex(a);
  ASSERT_EQ(TruncTowardZero(x), TruncTowardZero(a)) << Hex(a);
  ASSERT_TRUE(Same(Floor(x), Floor(a))) << Hex(a);
}

TEST(SoftExtendedMatchesX87, ArithmeticOnRandomOperands) {
  Operands operands(20261225);
  for (int i = 0; i < 1000000; ++i) {
    long double a = operands.Any();
    long double b = i % 4 == 0 ? operands.Near(a, 2) : operands.Any();  // cancellation
    ExpectSameArithmetic(a, b);
    ASSERT_TRUE(Same(Sqrt(SoftExtended(std::fabs(a))), std::sqrt(std::fabs(a)))) << Hex(a);
  }
}

TEST(SoftExtendedMatchesX87, ArithmeticAtAndNextToTies) {
  Operands operands(20261226);
  for (int i = 0; i < 1000000; ++i) {
    // Short significands: sums at a distance of 64 or 65 places and products
    // of 33-bit halves fall exactly halfway, and next to it.
    long double a = operands.Short(33);
    long double b = operands.Short(33);
    if (i % 3 == 0) b = std::ldexp(std::fabs(operands.Short(2)), std::ilogb(a) - operands.Between(62, 66));
    if (i % 5 == 0) b = operands.Near(b, 1);
    ExpectSameArithmetic(a, b);
  }
  // Square roots next to a halfway point: the top 64 bits of (2r + 1)^2.
  for (int i = 0; i < 200000; ++i) {
    __extension__ typedef unsigned __int128 U128;
    std::uint64_t root = static_cast<std::uint64_t>(operands.Int32()) << 31 | std::uint64_t{1} << 63;
    U128 odd = (U128{root} << 1) | 1;
    U128 square = odd * odd;  // 129 or 130 bits: above 2^128 only its top matters
    auto top = static_cast<std::uint64_t>((square >> 66) | (U128{1} << 63));
    long double x = operands.Near(std::ldexp(static_cast<long double>(top), operands.Between(-80, 20)), 2);
    ASSERT_TRUE(Same(Sqrt(SoftExtended(x)), std::sqrt(x))) << Hex(x);
  }
}

TEST(SoftExtendedMatchesX87, TheFormulasSteps) {
  // The game's integers, entered exactly and divided, multiplied and rooted
  // as the formulas do: every 16-bit value, many 32-bit ones.
  const int divisors[] = {2, 5, 33, 100, 156, 200, 300, 1000, 5000, 10000, 100000, 156000};
  const long double factors[] = {kX87NativeTax,
                                 static_cast<long double>(kColonistTaxFactor),
                                 static_cast<long double>(kNativeIncomeFactor),
                                 static_cast<long double>(kColonistIncomeFactor),
                                 kX87Pi,
                                 0.5L};
  Operands operands(20261227);
  for (int n = -32768; n <= 32767; ++n) {
    ASSERT_TRUE(Same(SoftExtended(n), static_cast<long double>(n))) << n;
    for (int d : divisors) ExpectSameArithmetic(n, d);
    for (long double f : factors) ExpectSameArithmetic(n, f);
  }
  for (int i = 0; i < 300000; ++i) {
    std::int32_t n = i % 2 == 0 ? operands.Int32() : operands.Int32() % 1000000;
    ASSERT_TRUE(Same(SoftExtended(n), static_cast<long double>(n))) << n;
    long double tenThousands = static_cast<long double>(n) / 10000;
    ASSERT_TRUE(Same(Sqrt(SoftExtended(n) / 10000), std::sqrt(tenThousands))) << n;
    ExpectSameArithmetic(n, divisors[i % std::size(divisors)]);
    ExpectSameArithmetic(n, factors[i % std::size(factors)]);
    // The safe tax's tail: (h + 0.99) / factor - 0.5 from a held value.
    long double h = RoundToReal6(operands.Any(10, 5));
    long double q = (h + kX87Margin) / kX87NativeTax - 0.5L;
    SoftExtended softQ = (SoftExtended(h) + SoftExtended(kX87Margin)) / SoftExtended(kX87NativeTax) - 0.5;
    ASSERT_TRUE(Same(softQ, q)) << Hex(h);
    ASSERT_EQ(RoundHalfEven(softQ), RoundHalfEven(q)) << Hex(h);
  }
  for (std::int64_t n : {std::int64_t{INT32_MIN}, std::int64_t{INT32_MAX}, INT64_MIN, INT64_MAX})
    ASSERT_TRUE(Same(SoftExtended(n), static_cast<long double>(n))) << n;
}

TEST(SoftExtendedMatchesX87, RoundingsAtTheirBoundaries) {
  Operands operands(20261228);
  for (int i = 0; i < 500000; ++i) {
    // Real6: the 41st bit a tie, just below and above it; all kept bits ones.
    long double a = operands.Any(130, 40);
    std::uint64_t significand = BitsOf(a).significand;
    if (i % 3 == 0) significand = (significand & ~std::uint64_t{0xffffff}) | 0x800000;
    if (i % 3 == 1) significand |= ~std::uint64_t{0} << 23;
    ExtendedBits bits{significand, BitsOf(a).signAndExponent};
    ExpectSameRoundings(operands.Near(LongDoubleFromBits(bits), 1));
    // RoundHalfEven and TruncTowardZero: halves and whole numbers, next to them.
    long double whole = static_cast<long double>(operands.Int32() % (i % 2 == 0 ? 100 : 2000000000));
    ExpectSameRoundings(operands.Near(whole + 0.5L, 2));
    if (whole != 0) ExpectSameRoundings(operands.Near(whole, 2));  // not into subnormals
  }
}

// The library's sinl is the hardware side here, and not always the
// correctly rounded sine that the software type gives. glibc's is one unit
// off at 1362 of the 65536 16-bit codes (96 to 98 among 0 to 100), so there
// the two agree to one unit at every code and, held as Real6, in every bit.
// mingw-w64's uses the x87 fsin, whose pi has 66 bits: far from zero it is
// many units off, and at code 100 (a sine of 1.7e-19) its Real6 differs; at
// the codes the game stores, 0 to 100, every shown value is the same.
TEST(SoftExtendedMatchesX87, ClimateSineAtEveryTemperatureCode) {
  for (int code = -32768; code <= 32767; ++code) {
    long double angle = static_cast<long double>(code) * kX87Pi;
    angle = angle / 100;
    SoftExtended softAngle = SoftExtended(code) * SoftExtended(kX87Pi);
    softAngle = softAngle / 100;
    ASSERT_TRUE(Same(softAngle, angle)) << code;
    long double sine = std::sin(angle);
    SoftExtended softSine = Sine(softAngle);
    long double held = RoundToReal6(sine);
    SoftExtended softHeld = RoundToReal6(softSine);
#if defined(__GLIBC__)
    long double gap = std::fabs(static_cast<long double>(softSine) - sine);
    // sin(0) is exactly 0, where ilogb has no exponent to give.
    long double unit = sine == 0 ? 0.0L : std::ldexp(1.0L, std::ilogb(sine) - 63);
    ASSERT_LE(gap, unit) << code;
    ASSERT_TRUE(Same(softHeld, held)) << code;
#endif
    if (code < 0 || code > 100) continue;
    // The limits of both populations, in clans and in thousands, and the
    // colonist limit in tenths of thousands (shown with one decimal).
    for (int scale : {100000, 156000, 156, 1000})
      ASSERT_EQ(RoundHalfEven(softHeld * scale), RoundHalfEven(held * scale)) << code << " x " << scale;
  }
}
}  // namespace

#endif
