#pragma once
// The 6-byte real in which the game keeps intermediate economy values: 40
// significant bits (an implicit leading 1 and 39 stored fraction bits), a
// sign and an 8-bit exponent with bias 129, so its smallest positive value is
// 2^-128 and its values stay below 2^127.

#include "economy/extended.h"

// An Extended value that passed RoundToReal6 and so is exactly representable
// as a 6-byte real; loading it back into a computation is exact.
using Real6 = Extended;

// Rounds `x` to 40 significant bits: the 41st bit rounds away from zero,
// whatever follows it (a carry may raise the exponent). 0 and magnitudes below
// 2^-128 give 0; the sign is kept. NaN and infinities come back unchanged.
SoftExtended RoundToReal6(SoftExtended x);
#if LDBL_MANT_DIG == 64
long double RoundToReal6(long double x);
#endif
