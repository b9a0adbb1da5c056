#include "economy/real6.h"

#include <cmath>

#include "economy/numeric_rules.h"

namespace {
constexpr int kSignificantBits = 40;
constexpr int kSmallestExponent = -128;  // 2^-128, the smallest positive value
}  // namespace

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
