#include "economy/soft_extended.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <utility>

#include "economy/extended.h"

namespace {
__extension__ typedef unsigned __int128 U128;

constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

// A finite value taken apart: magnitude = significand * 2^(exponent - 63),
// the leading bit of a non-zero significand set.
struct Unpacked {
  bool negative = false;
  int exponent = 0;
  std::uint64_t significand = 0;
};

Unpacked Unpack(SoftExtended x) {
  return {(x.bits.signAndExponent & 0x8000) != 0, (x.bits.signAndExponent & 0x7fff) - kExtendedBias,
          x.bits.significand};
}

bool IsZero(SoftExtended x) { return IsFinite(x) && x.bits.significand == 0; }
bool IsInfinite(SoftExtended x) { return !IsFinite(x) && !IsNaN(x); }
bool IsNegative(SoftExtended x) { return (x.bits.signAndExponent & 0x8000) != 0; }

SoftExtended Zero(bool negative) {
  return SoftExtended::FromBits({0, static_cast<std::uint16_t>(negative ? 0x8000 : 0)});
}
SoftExtended Infinity(bool negative) {
  return SoftExtended::FromBits({kLeadingBit, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | 0x7fff)});
}
// The x87 default NaN ("indefinite"): what its invalid operations give.
SoftExtended DefaultNaN() { return SoftExtended::FromBits({std::uint64_t{3} << 62, 0xffff}); }

// Rounds magnitude * 2^scale to 64 bits, to nearest with ties to even, where
// `inexact` says that the true magnitude lies strictly between magnitude and
// magnitude + 1 (callers pass it only with at least 66 significant bits, so
// it sits below the rounding bit).
SoftExtended Round(bool negative, U128 magnitude, int scale, bool inexact) {
  if (magnitude == 0) return Zero(negative);
  auto high = static_cast<std::uint64_t>(magnitude >> 64);
  auto low = static_cast<std::uint64_t>(magnitude);
  int top = high != 0 ? 127 - std::countl_zero(high) : 63 - std::countl_zero(low);
  // With the leading bit moved to the top, the high half is the kept
  // significand and the low half what rounding drops.
  magnitude <<= 127 - top;
  auto significand = static_cast<std::uint64_t>(magnitude >> 64);
  auto rest = static_cast<std::uint64_t>(magnitude);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  bool up = rest > kHalf || (rest == kHalf && (inexact || (significand & 1) != 0));
  if (up && ++significand == 0) {
    significand = kLeadingBit;
    ++top;
  }
  int biased = scale + top + kExtendedBias;
  if (biased >= kExtendedTopExponent) return Infinity(negative);
  if (biased <= 0) return Zero(negative);
  return SoftExtended::FromBits({significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased)});
}

// |a| >= |b| for finite non-zero values.
bool MagnitudeAtLeast(const Unpacked& a, const Unpacked& b) {
  return a.exponent != b.exponent ? a.exponent > b.exponent : a.significand >= b.significand;
}

SoftExtended Add(SoftExtended x, SoftExtended y) {
  if (IsNaN(x) || IsNaN(y)) return IsNaN(x) ? x : y;
  if (IsInfinite(x) || IsInfinite(y)) {
    if (IsInfinite(x) && IsInfinite(y) && IsNegative(x) != IsNegative(y)) return DefaultNaN();
    return IsInfinite(x) ? x : y;
  }
  if (IsZero(x) && IsZero(y)) return Zero(IsNegative(x) && IsNegative(y));
  if (IsZero(x)) return y;
  if (IsZero(y)) return x;
  Unpacked a = Unpack(x);
  Unpacked b = Unpack(y);
  if (!MagnitudeAtLeast(a, b)) std::swap(a, b);
  // 62 bits below the significands: the sum stays below 2^127 and a shifted
  // operand keeps its bits down to 2^-62 of the larger's last place.
  constexpr int kGuard = 62;
  U128 larger = U128{a.significand} << kGuard;
  U128 smaller = U128{b.significand} << kGuard;
  int distance = a.exponent - b.exponent;
  bool inexact = false;
  if (distance >= 127) {
    smaller = 0;
    inexact = true;
  } else if (distance > 0) {
    inexact = (smaller & ((U128{1} << distance) - 1)) != 0;
    smaller >>= distance;
  }
  int scale = a.exponent - 63 - kGuard;
  if (a.negative == b.negative) return Round(a.negative, larger + smaller, scale, inexact);
  // The true difference lies below larger - smaller by less than one unit.
  U128 difference = larger - smaller;
  if (inexact) --difference;
  if (difference == 0 && !inexact) return Zero(false);
  return Round(a.negative, difference, scale, inexact);
}

SoftExtended Multiply(SoftExtended x, SoftExtended y) {
  bool negative = IsNegative(x) != IsNegative(y);
  if (IsNaN(x) || IsNaN(y)) return IsNaN(x) ? x : y;
  if (IsInfinite(x) || IsInfinite(y)) return IsZero(x) || IsZero(y) ? DefaultNaN() : Infinity(negative);
  if (IsZero(x) || IsZero(y)) return Zero(negative);
  Unpacked a = Unpack(x);
  Unpacked b = Unpack(y);
  return Round(negative, U128{a.significand} * b.significand, a.exponent + b.exponent - 126, false);
}

SoftExtended Divide(SoftExtended x, SoftExtended y) {
  bool negative = IsNegative(x) != IsNegative(y);
  if (IsNaN(x) || IsNaN(y)) return IsNaN(x) ? x : y;
  if (IsInfinite(x)) return IsInfinite(y) ? DefaultNaN() : Infinity(negative);
  if (IsInfinite(y)) return Zero(negative);
  if (IsZero(y)) return IsZero(x) ? DefaultNaN() : Infinity(negative);
  if (IsZero(x)) return Zero(negative);
  Unpacked a = Unpack(x);
  Unpacked b = Unpack(y);
  // a / b = quotient * 2^(ea - eb - 65) with 65 or 66 bits of quotient: the
  // 64 kept, the rounding bit, and the remainder for everything below.
  U128 numerator = U128{a.significand} << 64;
  U128 quotient = numerator / b.significand;
  U128 remainder = numerator - quotient * b.significand;
  quotient <<= 1;
  remainder <<= 1;
  if (remainder >= b.significand) {
    quotient |= 1;
    remainder -= b.significand;
  }
  return Round(negative, quotient, a.exponent - b.exponent - 65, remainder != 0);
}

// floor(sqrt(m)) for m below 2^128: Newton's steps in integers from a power
// of two above the root, which come down to it and stop there. No floating
// estimate: the maths library's sqrt is no function the program links
// (docs/performance.md).
std::uint64_t IntegerSqrt(U128 m) {
  if (m == 0) return 0;
  int bits = 0;
  for (U128 rest = m; rest != 0; rest >>= 1) ++bits;
  U128 root = U128{1} << ((bits + 1) / 2);
  for (;;) {
    U128 next = (root + m / root) / 2;
    if (next >= root) break;
    root = next;
  }
  return static_cast<std::uint64_t>(root);
}

// --- The sine: the argument reduced by pi/2 in 256-bit fixed point (pi/2
// to 2^-200, so the reduced angle keeps about 110 correct bits even at its
// smallest, near a multiple of pi), then Taylor series in 128-bit fixed
// point, about 2^-120 from the true value: far closer than the 2^-64 that
// separates roundings of the result.

// A 256-bit unsigned number, least significant limb first.
using U256 = std::array<std::uint64_t, 4>;

// pi/2 * 2^200, rounded down.
constexpr U256 kHalfPiFixed = {0x049c1114cf98e804, 0x8cc51701b839a252, 0x1fb54442d1846989, 0x192};
constexpr int kFixedPoint = 200;  // the reduction's binary point

U256 ShiftedIn(std::uint64_t value, int shift) {
  U256 n{};
  auto limb = static_cast<std::size_t>(shift / 64);
  int bit = shift % 64;
  n[limb] = value << bit;
  if (bit != 0 && limb + 1 < n.size()) n[limb + 1] = value >> (64 - bit);
  return n;
}

U256 TimesSmall(const U256& n, std::uint64_t factor) {
  U256 product{};
  U128 carry = 0;
  for (std::size_t i = 0; i < n.size(); ++i) {
    U128 step = U128{n[i]} * factor + carry;
    product[i] = static_cast<std::uint64_t>(step);
    carry = step >> 64;
  }
  return product;
}

bool Below(const U256& a, const U256& b) {
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i];
  return false;
}

U256 Minus(const U256& a, const U256& b) {  // a >= b
  U256 difference{};
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    U128 step = U128{a[i]} - b[i] - borrow;
    difference[i] = static_cast<std::uint64_t>(step);
    borrow = static_cast<std::uint64_t>(step >> 64) != 0 ? 1 : 0;
  }
  return difference;
}

// A positive number as significand * 2^(exponent - 127), leading bit set.
struct Wide {
  U128 significand = 0;
  int exponent = 0;
};

// n * 2^-kFixedPoint, n not zero, cut to 128 bits.
Wide WideOf(const U256& n) {
  std::size_t limb = n.size() - 1;
  while (n[limb] == 0) --limb;
  int top = static_cast<int>(limb) * 64 + 63 - std::countl_zero(n[limb]);
  U128 significand = 0;
  for (int bit = top; bit > top - 128 && bit >= 0; --bit) {
    auto at = static_cast<std::size_t>(bit / 64);
    significand = significand << 1 | ((n[at] >> (bit % 64)) & 1);
  }
  if (top < 127) significand <<= 127 - top;
  return {significand, top - kFixedPoint};
}

// The top 128 bits of a * b and whether any bit below them is set.
std::pair<U128, bool> HighProduct(U128 a, U128 b) {
  U128 aHigh = a >> 64;
  U128 aLow = static_cast<std::uint64_t>(a);
  U128 bHigh = b >> 64;
  U128 bLow = static_cast<std::uint64_t>(b);
  U128 lowLow = aLow * bLow;
  U128 middle1 = aHigh * bLow;
  U128 middle2 = aLow * bHigh;
  U128 middle = (lowLow >> 64) + static_cast<std::uint64_t>(middle1) + static_cast<std::uint64_t>(middle2);
  U128 high = aHigh * bHigh + (middle1 >> 64) + (middle2 >> 64) + (middle >> 64);
  bool rest = static_cast<std::uint64_t>(middle) != 0 || static_cast<std::uint64_t>(lowLow) != 0;
  return {high, rest};
}

constexpr U128 kOne = U128{1} << 127;  // 1 in the series' fixed point
constexpr int kSeriesTerms = 18;       // the last term below 2^-150 for |r| <= 0.8

// a * b for fixed-point values below 2.
U128 FixedTimes(U128 a, U128 b) { return HighProduct(a, b).first << 1; }

// 1 - r^2/(2*3) (1 - r^2/(4*5) (...)) for sin(r) / r, or with the factors
// (1*2), (3*4), ... for cos(r); rSquared in fixed point.
U128 Series(U128 rSquared, bool cosine) {
  U128 t = kOne;
  for (int n = kSeriesTerms; n >= 1; --n) {
    auto divisor = static_cast<std::uint64_t>(cosine ? (2 * n - 1) * (2 * n) : (2 * n) * (2 * n + 1));
    t = kOne - FixedTimes(t, rSquared) / divisor;
  }
  return t;
}

SoftExtended SineOfReduced(bool negative, const Wide& r, bool cosine) {
  // r^2 in fixed point: r^2 = high * 2^(2 * exponent + 1 - 127).
  U128 square = HighProduct(r.significand, r.significand).first;
  int shift = -(2 * r.exponent + 1);
  U128 rSquared = shift >= 128 ? 0 : shift <= 0 ? square << -shift : square >> shift;
  U128 t = Series(rSquared, cosine);
  if (cosine) return Round(negative, t, -127, false);
  auto [product, inexact] = HighProduct(r.significand, t);
  return Round(negative, product, r.exponent - 126, inexact);
}
}  // namespace

SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b); }
SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, -b); }
SoftExtended operator*(SoftExtended a, SoftExtended b) { return Multiply(a, b); }
SoftExtended operator/(SoftExtended a, SoftExtended b) { return Divide(a, b); }
SoftExtended& SoftExtended::operator+=(SoftExtended other) { return *this = *this + other; }
SoftExtended& SoftExtended::operator-=(SoftExtended other) { return *this = *this - other; }
SoftExtended& SoftExtended::operator*=(SoftExtended other) { return *this = *this * other; }
SoftExtended& SoftExtended::operator/=(SoftExtended other) { return *this = *this / other; }

std::partial_ordering operator<=>(SoftExtended x, SoftExtended y) {
  if (IsNaN(x) || IsNaN(y)) return std::partial_ordering::unordered;
  if (IsZero(x) && IsZero(y)) return std::partial_ordering::equivalent;
  // Sign, then exponent and significand as one number, the order of the
  // magnitudes; negative values in the reverse order.
  auto key = [](SoftExtended v) {
    U128 magnitude =
        (U128{static_cast<std::uint16_t>(v.bits.signAndExponent & 0x7fff)} << 64) | v.bits.significand;
    return magnitude;
  };
  bool xNegative = IsNegative(x) && !IsZero(x);
  bool yNegative = IsNegative(y) && !IsZero(y);
  if (xNegative != yNegative) return xNegative ? std::partial_ordering::less : std::partial_ordering::greater;
  U128 kx = key(x);
  U128 ky = key(y);
  if (kx == ky) return std::partial_ordering::equivalent;
  bool less = xNegative ? kx > ky : kx < ky;
  return less ? std::partial_ordering::less : std::partial_ordering::greater;
}

SoftExtended Sqrt(SoftExtended x) {
  if (IsNaN(x) || IsZero(x)) return x;
  if (IsNegative(x)) return DefaultNaN();
  if (IsInfinite(x)) return x;
  Unpacked a = Unpack(x);
  // x = m * 2^(2k) with m of 127 or 128 bits, so that sqrt(m) has 64.
  int shift = ((a.exponent - 63 - 64) % 2 == 0) ? 64 : 63;
  U128 m = U128{a.significand} << shift;
  int halfScale = (a.exponent - 63 - shift) / 2;
  std::uint64_t root = IntegerSqrt(m);
  U128 rest = m - U128{root} * root;
  // No square root of a 64-bit significand lies halfway between two: the
  // root is above root + 1/2 exactly when m - root^2 > root.
  U128 quarters = U128{root} << 2;
  if (rest > root) quarters += 2;
  return Round(false, quarters, halfScale - 2, rest != 0);
}

SoftExtended Sine(SoftExtended x) {
  if (IsNaN(x) || IsZero(x)) return x;
  if (IsInfinite(x)) return DefaultNaN();
  Unpacked a = Unpack(x);
  if (a.exponent >= 20) return DefaultNaN();
  if (a.exponent < -10) return SineOfReduced(a.negative, {U128{a.significand} << 64, a.exponent}, false);
  // k, the multiple of pi/2 nearest to |x|, from a binary64 estimate: one
  // off near the middle between two multiples only widens r a little.
  // The leading 53 bits scaled by a power of two made from its bits (exact,
  // as ldexp is, without the maths library: docs/performance.md).
  double scale = 0;
  const std::uint64_t scaleBits = static_cast<std::uint64_t>(1023 + a.exponent - 52) << 52;
  std::memcpy(&scale, &scaleBits, sizeof scale);
  double estimate = static_cast<double>(a.significand >> 11) * scale;
  // Rounded half away from zero as lround does; the difference is exact.
  double multiples = estimate * 0.63661977236758134;
  auto k = static_cast<std::uint64_t>(multiples);
  if (multiples - static_cast<double>(k) >= 0.5) ++k;
  U256 fixed = ShiftedIn(a.significand, a.exponent - 63 + kFixedPoint);
  U256 multiple = TimesSmall(kHalfPiFixed, k);
  bool rNegative = Below(fixed, multiple);
  U256 reduced = rNegative ? Minus(multiple, fixed) : Minus(fixed, multiple);
  if (reduced == U256{}) return Zero(a.negative);
  Wide r = WideOf(reduced);
  // sin(x) by quadrant: sin r, cos r, -sin r, -cos r.
  bool cosine = k % 2 == 1;
  bool negative = a.negative != (k % 4 >= 2);
  if (!cosine) negative = negative != rNegative;
  return SineOfReduced(negative, r, cosine);
}

SoftExtended Floor(SoftExtended x) {
  if (!IsFinite(x) || IsZero(x)) return x;
  Unpacked a = Unpack(x);
  if (a.exponent >= 63) return x;
  if (a.exponent < 0) return a.negative ? SoftExtended(-1) : Zero(false);
  std::uint64_t fraction = a.significand & (~std::uint64_t{0} >> (a.exponent + 1));
  if (fraction == 0) return x;
  SoftExtended whole = x;
  whole.bits.significand &= ~fraction;
  return a.negative ? whole - 1 : whole;
}

SoftExtended Ldexp(SoftExtended x, int exponent) {
  if (!IsFinite(x) || IsZero(x)) return x;
  Unpacked a = Unpack(x);
  return Round(a.negative, a.significand, a.exponent - 63 + exponent, false);
}

SoftExtended Frexp(SoftExtended x, int* exponent) {
  *exponent = 0;
  if (!IsFinite(x) || IsZero(x)) return x;
  *exponent = Unpack(x).exponent + 1;
  x.bits.signAndExponent =
      static_cast<std::uint16_t>((x.bits.signAndExponent & 0x8000) | (kExtendedBias - 1));
  return x;
}

SoftExtended::operator long double() const {
  if (IsNaN(*this)) return std::numeric_limits<long double>::quiet_NaN();
  if (IsInfinite(*this)) return IsNegative(*this) ? -HUGE_VALL : HUGE_VALL;
#if LDBL_MANT_DIG == 64
  // The same format: the bits themselves (no subnormal is ever held).
  return LongDoubleFromBits(bits);
#else
  Unpacked a = Unpack(*this);
  long double magnitude = std::ldexp(static_cast<long double>(a.significand), a.exponent - 63);
  return a.negative ? -magnitude : magnitude;
#endif
}

ExtendedBits SoftExtended::FromLongDouble(long double value) {
#if LDBL_MANT_DIG == 64
  ExtendedBits b;
  std::memcpy(&b.significand, &value, sizeof b.significand);
  std::memcpy(&b.signAndExponent, reinterpret_cast<const unsigned char*>(&value) + sizeof b.significand,
              sizeof b.signAndExponent);
  // Subnormals lie below the type's range: zero of their sign.
  if ((b.signAndExponent & 0x7fff) == 0) b.significand = 0;
  return b;
#else
  if (std::isnan(value)) return std::numeric_limits<SoftExtended>::quiet_NaN().bits;
  if (std::isinf(value)) return Infinity(value < 0).bits;
  if (value == 0) return Zero(std::signbit(value)).bits;
  // The leading 64 bits and the exact rest, both read off the value by
  // scaling with powers of two.
  int exponent = 0;
  long double fraction = std::frexp(std::fabs(value), &exponent);
  long double scaled = std::ldexp(fraction, 64);
  long double whole = std::floor(scaled);
  long double rest = scaled - whole;
  auto high = static_cast<std::uint64_t>(std::ldexp(whole, -32));
  auto low = static_cast<std::uint64_t>(whole - std::ldexp(static_cast<long double>(high), 32));
  U128 magnitude = (U128{high} << 32 | low) << 2;
  if (rest > 0.5L)
    magnitude |= 3;
  else if (rest == 0.5L)
    magnitude |= 2;
  else if (rest > 0)
    magnitude |= 1;
  // The two bits below the 64 carry the rest: rounding bit and a sticky one.
  return Round(value < 0, magnitude, exponent - 66, false).bits;
#endif
}
