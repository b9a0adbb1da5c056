#include "economy/real6.h"

#include <cstdint>

namespace {
constexpr int kSignificantBits = 40;
constexpr int kSmallestExponent = -128;  // 2^-128, the smallest positive value

// A value of the type of the first argument with the given bits.
SoftExtended WithBits(SoftExtended /*like*/, ExtendedBits bits) { return SoftExtended::FromBits(bits); }
#if LDBL_MANT_DIG == 64
long double WithBits(long double /*like*/, ExtendedBits bits) { return LongDoubleFromBits(bits); }
#endif

// The rounding is done on the x87 bits (a 64-bit significand with its
// leading bit, then the sign and 15 exponent bits, bias 16383), the same for
// the hardware and the software type, without the general form's frexp and
// ldexp, which are dear at the listings' thousands of roundings
// (docs/performance.md).
template <class Real>
Real RoundToReal6Of(Real x) {
  if (!IsFinite(x) || x == 0) return x;
  ExtendedBits bits = BitsOf(x);
  // The leading bit is worth 2^exponent (subnormals lie far below 2^-128).
  int exponent = (bits.signAndExponent & 0x7fff) - kExtendedBias;
  if (exponent < kSmallestExponent) return 0;
  constexpr int kDropped = 64 - kSignificantBits;
  std::uint64_t rounded = bits.significand + (std::uint64_t{1} << (kDropped - 1));
  if (rounded < bits.significand) {
    // All kept bits were ones: the carry makes the value the next power of two.
    rounded = std::uint64_t{1} << 63;
    ++bits.signAndExponent;
  } else {
    rounded &= ~((std::uint64_t{1} << kDropped) - 1);
  }
  bits.significand = rounded;
  return WithBits(x, bits);
}
}  // namespace

SoftExtended RoundToReal6(SoftExtended x) { return RoundToReal6Of(x); }
#if LDBL_MANT_DIG == 64
long double RoundToReal6(long double x) { return RoundToReal6Of(x); }
#endif
