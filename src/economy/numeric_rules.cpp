#include "economy/numeric_rules.h"

#include <cstdint>
#include <limits>

namespace {
#if LDBL_MANT_DIG == 64
// `whole` holds an integer value (or an infinity); clamps it into int32.
std::int32_t SaturateToInt32(long double whole) {
  constexpr long double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr long double kMin = std::numeric_limits<std::int32_t>::min();
  if (whole >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (whole <= kMin) return std::numeric_limits<std::int32_t>::min();
  // Through double, exact for a whole number in this range: the conversion
  // from long double switches the x87 rounding mode (see Floor).
  return static_cast<std::int32_t>(static_cast<double>(whole));
}

#if defined(__x86_64__) || defined(__i386__)
// Whether the x87 unit rounds to nearest, its mode unless a program sets
// another: reading the control word is cheap, only setting it stalls.
bool X87RoundsToNearest() {
  std::uint16_t control = 0;
  __asm__("fnstcw %0" : "=m"(control));
  return (control & 0x0c00) == 0;
}

// `x`, within the int32 range, made an integer by the x87 unit in its mode.
std::int32_t X87Integer(long double x) {
  std::int32_t result = 0;
  __asm__("fistpl %0" : "=m"(result) : "t"(x) : "st");
  return result;
}
#endif

std::int32_t HardwareRoundHalfEven(long double x) {
#if defined(__x86_64__) || defined(__i386__)
  // Rounding to nearest, one fistp rounds half to even: 12 instructions a
  // call against 31 for the written-out form below, which any other mode, a
  // NaN or a value beyond the int32 range still takes.
  constexpr long double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr long double kHighest = std::numeric_limits<std::int32_t>::max();
  if (x >= kLowest && x <= kHighest && X87RoundsToNearest()) return X87Integer(x);
#endif
  if (IsNaN(x)) return 0;
  if (!IsFinite(x)) return SaturateToInt32(x);
  // Written out instead of nearbyint so that the result never depends on the
  // current rounding mode. Floor and the difference are exact.
  long double below = Floor(x);
  long double rest = x - below;
  long double nearest = below;
  if (rest > 0.5L) {
    nearest = below + 1;
  } else if (rest == 0.5L) {
    long double half = below / 2;
    if (half != Floor(half)) nearest = below + 1;  // below is odd
  }
  return SaturateToInt32(nearest);
}

#endif

// The software type's roundings read the whole part and the fraction off its
// bits: magnitude = significand * 2^(exponent - 63).
struct WholeAndFraction {
  bool negative = false;
  std::uint64_t whole = 0;     // saturated at 2^32, beyond every int32
  std::uint64_t fraction = 0;  // in units of 2^-64
};

WholeAndFraction Split(SoftExtended x) {
  ExtendedBits bits = BitsOf(x);
  WholeAndFraction parts;
  parts.negative = (bits.signAndExponent & 0x8000) != 0;
  int exponent = (bits.signAndExponent & 0x7fff) - kExtendedBias;
  if (bits.significand == 0 || exponent < -1) {
    parts.fraction = bits.significand == 0 ? 0 : 1;  // below one half, above zero
    return parts;
  }
  if (exponent >= 32) {
    parts.whole = std::uint64_t{1} << 32;
    return parts;
  }
  int fractionBits = 63 - exponent;  // 32 .. 64
  parts.whole = fractionBits == 64 ? 0 : bits.significand >> fractionBits;
  parts.fraction = fractionBits == 64 ? bits.significand : bits.significand << (64 - fractionBits);
  return parts;
}

std::int32_t Saturated(bool negative, std::uint64_t whole) {
  auto value = static_cast<std::int64_t>(whole);
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
}  // namespace

std::int32_t RoundHalfEven(SoftExtended x) {
  if (IsNaN(x)) return 0;
  WholeAndFraction parts = Split(x);
  if (!IsFinite(x)) return Saturated(parts.negative, std::uint64_t{1} << 32);
  bool up = parts.fraction > kHalf || (parts.fraction == kHalf && (parts.whole & 1) != 0);
  return Saturated(parts.negative, parts.whole + (up ? 1 : 0));
}

std::int32_t TruncTowardZero(SoftExtended x) {
  if (IsNaN(x)) return 0;
  WholeAndFraction parts = Split(x);
  if (!IsFinite(x)) return Saturated(parts.negative, std::uint64_t{1} << 32);
  return Saturated(parts.negative, parts.whole);
}

#if LDBL_MANT_DIG == 64
std::int32_t RoundHalfEven(long double x) { return HardwareRoundHalfEven(x); }
// Off the value's bits, as for the software type: Floor's frndint is slow
// and the dearest x87 operation of the listings' truncations
// (docs/performance.md).
std::int32_t TruncTowardZero(long double x) { return TruncTowardZero(SoftExtended::FromBits(BitsOf(x))); }
#endif
