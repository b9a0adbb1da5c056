#include "economy/real6.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "economy/numeric_rules.h"

namespace {
constexpr int kSignificantBits = 40;
constexpr int kSmallestExponent = -128;  // 2^-128, the smallest positive value
}  // namespace

#if LDBL_MANT_DIG == 64

// On the x87 format the rounding is done on the stored bits: a 64-bit
// significand with its leading bit, then the sign and 15 exponent bits (bias
// 16383), without the general form's frexp and ldexp, which are dear at the
// listings' thousands of roundings (docs/performance.md).
Real6 RoundToReal6(Extended x) {
  if (!std::isfinite(x) || x == 0) return x;
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + sizeof significand,
              sizeof signAndExponent);
  // The leading bit is worth 2^exponent (subnormals lie far below 2^-128).
  int exponent = (signAndExponent & 0x7fff) - 16383;
  if (exponent < kSmallestExponent) return 0;
  constexpr int kDropped = 64 - kSignificantBits;
  std::uint64_t rounded = significand + (std::uint64_t{1} << (kDropped - 1));
  if (rounded < significand) {
    // All kept bits were ones: the carry makes the value the next power of two.
    rounded = std::uint64_t{1} << 63;
    ++signAndExponent;
  } else {
    rounded &= ~((std::uint64_t{1} << kDropped) - 1);
  }
  Extended result = 0;
  std::memcpy(&result, &rounded, sizeof rounded);
  std::memcpy(reinterpret_cast<unsigned char*>(&result) + sizeof rounded, &signAndExponent,
              sizeof signAndExponent);
  return result;
}

#else

Real6 RoundToReal6(Extended x) {
  if (!std::isfinite(x) || x == 0) return x;
  int exponent = 0;
  // |x| = fraction * 2^exponent with fraction in [0.5, 1): the leading bit is
  // worth 2^(exponent - 1).
  Extended fraction = std::frexp(std::fabs(x), &exponent);
  if (exponent - 1 < kSmallestExponent) return 0;
  // Scaling by a power of two and taking the floor are exact, so the kept
  // bits and the first dropped one are read off the binary value itself.
  Extended scaled = std::ldexp(fraction, kSignificantBits);
  Extended kept = Floor(scaled);
  if (scaled - kept >= Extended{0.5}) kept = kept + 1;
  Extended magnitude = std::ldexp(kept, exponent - kSignificantBits);
  return x < 0 ? -magnitude : magnitude;
}

#endif
