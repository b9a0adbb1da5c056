#pragma once
// The floating-point type of the economy figures: x87 extended precision (a
// 64-bit significand), which the game's own figures come from. Where long
// double is that format (x86-64, Linux and Windows) the hardware computes;
// elsewhere, or when CMake's STARLEDGER_SOFT_EXTENDED asks for it, the same
// format in software (soft_extended.h) gives the same bits. CMake says at
// configure time which one a build uses.
//
// Both offer the same few functions, so every figure is written once:
// Sqrt, Sine, Floor, Fabs, Ldexp, Frexp, IsNaN, IsFinite, BitsOf; and the
// numeric rules (numeric_rules.h, real6.h) take either.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "economy/soft_extended.h"

#if LDBL_MANT_DIG == 64
// The hardware's functions, there even where the software type computes the
// figures, so tests compare the two bit for bit.
inline long double Sqrt(long double x) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  // The instruction the C library's sqrtl is, correctly rounded; a call
  // would link the maths library into the program (docs/performance.md).
  __asm__("fsqrt" : "+t"(x));
  return x;
#else
  return std::sqrt(x);
#endif
}
inline long double Sine(long double x) { return std::sin(x); }
inline long double Fabs(long double x) { return std::fabs(x); }
inline long double Ldexp(long double x, int exponent) { return std::ldexp(x, exponent); }
inline long double Frexp(long double x, int* exponent) { return std::frexp(x, exponent); }
inline bool IsNaN(long double x) { return std::isnan(x); }
inline bool IsFinite(long double x) { return std::isfinite(x); }
// floor(x) for a finite x. Written with rint, which gives one of the two
// whole numbers next to x in every rounding mode, because floor switches the
// x87 rounding mode, which stalls the listings (docs/performance.md).
inline long double Floor(long double x) {
  long double whole = std::rint(x);
  return whole > x ? whole - 1 : whole;
}
inline ExtendedBits BitsOf(long double x) {
  ExtendedBits bits;
  std::memcpy(&bits.significand, &x, sizeof bits.significand);
  std::memcpy(&bits.signAndExponent, reinterpret_cast<const unsigned char*>(&x) + sizeof bits.significand,
              sizeof bits.signAndExponent);
  return bits;
}

inline long double LongDoubleFromBits(ExtendedBits bits) {
  long double x = 0;
  std::memcpy(&x, &bits.significand, sizeof bits.significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + sizeof bits.significand, &bits.signAndExponent,
              sizeof bits.signAndExponent);
  return x;
}
#endif

#if defined(STARLEDGER_SOFT_EXTENDED)
using Extended = SoftExtended;
#elif LDBL_MANT_DIG == 64
using Extended = long double;
#else
#error "long double is no x87 format here: configure with -DSTARLEDGER_SOFT_EXTENDED=ON"
#endif
