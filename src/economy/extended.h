#pragma once
// The floating-point type of the economy figures. The game's own figures come
// from x87 extended precision (64-bit significand); where long double has a
// different precision, binary64 is the closest portable stand-in (CMake says
// so at configure time).

#include <cfloat>

#if LDBL_MANT_DIG == 64
using Extended = long double;
#define STARLEDGER_EXTENDED(literal) literal##L
#else
using Extended = double;
#define STARLEDGER_EXTENDED(literal) literal
#endif
