#include "economy/numeric_rules.h"

#include <limits>

namespace {
// `whole` holds an integer value (or an infinity); clamps it into int32.
template <class Real>
std::int32_t SaturateToInt32(Real whole) {
  const Real kMax = std::numeric_limits<std::int32_t>::max();
  const Real kMin = std::numeric_limits<std::int32_t>::min();
  if (whole >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (whole <= kMin) return std::numeric_limits<std::int32_t>::min();
  // Through double, exact for a whole number in this range: the conversion
  // from long double switches the x87 rounding mode (see Floor).
  return static_cast<std::int32_t>(static_cast<double>(whole));
}

template <class Real>
std::int32_t RoundHalfEvenOf(Real x) {
  if (IsNaN(x)) return 0;
  if (!IsFinite(x)) return SaturateToInt32(x);
  // Written out instead of nearbyint so that the result never depends on the
  // current rounding mode. Floor and the difference are exact.
  Real below = Floor(x);
  Real rest = x - below;
  Real nearest = below;
  if (rest > Real{0.5}) {
    nearest = below + 1;
  } else if (rest == Real{0.5}) {
    Real half = below / 2;
    if (half != Floor(half)) nearest = below + 1;  // below is odd
  }
  return SaturateToInt32(nearest);
}

template <class Real>
std::int32_t TruncTowardZeroOf(Real x) {
  if (IsNaN(x)) return 0;
  if (!IsFinite(x)) return SaturateToInt32(x);
  return SaturateToInt32(x < 0 ? -Floor(-x) : Floor(x));
}
}  // namespace

std::int32_t RoundHalfEven(SoftExtended x) { return RoundHalfEvenOf(x); }
std::int32_t TruncTowardZero(SoftExtended x) { return TruncTowardZeroOf(x); }
#if LDBL_MANT_DIG == 64
std::int32_t RoundHalfEven(long double x) { return RoundHalfEvenOf(x); }
std::int32_t TruncTowardZero(long double x) { return TruncTowardZeroOf(x); }
#endif
