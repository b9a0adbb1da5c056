#include "economy/numeric_rules.h"

#include <limits>

namespace {
// `whole` holds an integer value (or an infinity); clamps it into int32.
std::int32_t SaturateToInt32(Extended whole) {
  constexpr Extended kMax = std::numeric_limits<std::int32_t>::max();
  constexpr Extended kMin = std::numeric_limits<std::int32_t>::min();
  if (whole >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (whole <= kMin) return std::numeric_limits<std::int32_t>::min();
  // Through double, exact for a whole number in this range: the conversion
  // from long double switches the x87 rounding mode (see Floor).
  return static_cast<std::int32_t>(static_cast<double>(whole));
}
}  // namespace

std::int32_t RoundHalfEven(Extended x) {
  if (IsNaN(x)) return 0;
  if (!IsFinite(x)) return SaturateToInt32(x);
  // Written out instead of nearbyint so that the result never depends on the
  // current rounding mode. Floor and the difference are exact.
  Extended below = Floor(x);
  Extended rest = x - below;
  Extended nearest = below;
  if (rest > Extended{0.5}) {
    nearest = below + 1;
  } else if (rest == Extended{0.5}) {
    Extended half = below / 2;
    if (half != Floor(half)) nearest = below + 1;  // below is odd
  }
  return SaturateToInt32(nearest);
}

std::int32_t TruncTowardZero(Extended x) {
  if (IsNaN(x)) return 0;
  if (!IsFinite(x)) return SaturateToInt32(x);
  return SaturateToInt32(x < 0 ? -Floor(-x) : Floor(x));
}
