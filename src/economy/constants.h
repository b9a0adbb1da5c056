#pragma once
// Constants of the economy figures, each the Extended value nearest to the
// decimal written (so 0.99 is 0.99000000000000000000867... in extended
// precision, not the binary64 0.99). They are given by their x87 bits, so
// that no compiler's reading of a decimal (binary64 on some systems) comes
// between.

#include <bit>
#include <cstdint>

#include "economy/extended.h"

// The x87 value of a significand (leading bit included) and its sign and
// biased exponent.
constexpr Extended ExtendedConstant(std::uint64_t significand, std::uint16_t signAndExponent) {
#if defined(STARLEDGER_SOFT_EXTENDED)
  return SoftExtended::FromBits({significand, signAndExponent});
#else
  struct Stored {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::uint16_t padding[(sizeof(long double) - 10) / 2];
  };
  return std::bit_cast<long double>(Stored{significand, signAndExponent, {}});
#endif
}

inline constexpr Extended kPi = ExtendedConstant(0xc90fdaa22168c235, 0x4000);  // 3.14159265358979323851...

// The margin of the safe taxes: happiness may fall to -0.99 within a turn.
inline constexpr Extended kHappinessMargin = ExtendedConstant(0xfd70a3d70a3d70a4, 0x3ffe);  // 0.99
// Happiness points lost per percent of tax.
inline constexpr Extended kNativeTaxFactor = ExtendedConstant(0xd99999999999999a, 0x3ffe);    // 0.85
inline constexpr Extended kColonistTaxFactor = ExtendedConstant(0xcccccccccccccccd, 0x3ffe);  // 0.8

// Income per clan and percent of tax in the analysis: natives (times their
// government), colonists.
inline constexpr Extended kNativeIncomeFactor = ExtendedConstant(0xd1b71758e219652c, 0x3ff2);    // 0.0002
inline constexpr Extended kColonistIncomeFactor = ExtendedConstant(0x83126e978d4fdf3b, 0x3ff5);  // 0.001
