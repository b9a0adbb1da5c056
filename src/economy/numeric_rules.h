#pragma once
// From economy figures to the game's integers. Every function is total: values
// the game never stores (NaN, overflow, negative populations) give a defined
// result instead of undefined behaviour.

#include <cstdint>

#include "economy/extended.h"

// The nearest integer, exact halves going to the even one. NaN gives 0; values
// beyond the signed 32-bit range give its nearest end.
std::int32_t RoundHalfEven(SoftExtended x);
#if LDBL_MANT_DIG == 64
std::int32_t RoundHalfEven(long double x);
#endif

// The integer part, the fraction dropped toward zero (-0.7 gives 0, -1.55
// gives -1). NaN gives 0; values beyond the signed 32-bit range give its
// nearest end.
std::int32_t TruncTowardZero(SoftExtended x);
#if LDBL_MANT_DIG == 64
std::int32_t TruncTowardZero(long double x);
#endif
