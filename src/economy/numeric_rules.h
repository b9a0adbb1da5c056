#pragma once
// From economy figures to the game's integers. Every function is total: values
// the game never stores (NaN, overflow, negative populations) give a defined
// result instead of undefined behaviour.

#include <cmath>
#include <cstdint>

#include "economy/extended.h"

// The nearest integer, exact halves going to the even one. NaN gives 0; values
// beyond the signed 32-bit range give its nearest end.
std::int32_t RoundHalfEven(Extended x);

// The integer part, the fraction dropped toward zero (-0.7 gives 0, -1.55
// gives -1). NaN gives 0; values beyond the signed 32-bit range give its
// nearest end.
std::int32_t TruncTowardZero(Extended x);

// floor(x) for a finite x. Written with rint, which gives one of the two
// whole numbers next to x in every rounding mode, because floor switches the
// x87 rounding mode, which stalls the listings (docs/performance.md).
inline Extended Floor(Extended x) {
  Extended whole = std::rint(x);
  return whole > x ? whole - 1 : whole;
}
