#pragma once
// Constants of the economy figures, each the Extended value nearest to the
// decimal written (so 0.99 is 0.99000000000000000000867... in extended
// precision, not the binary64 0.99).

#include "economy/extended.h"

inline constexpr Extended kPi = STARLEDGER_EXTENDED(3.14159265358979323846264338327950288);

// The margin of the safe taxes: happiness may fall to -0.99 within a turn.
inline constexpr Extended kHappinessMargin = STARLEDGER_EXTENDED(0.99);
// Happiness points lost per percent of tax.
inline constexpr Extended kNativeTaxFactor = STARLEDGER_EXTENDED(0.85);
inline constexpr Extended kColonistTaxFactor = STARLEDGER_EXTENDED(0.8);

// Income per clan and percent of tax in the analysis: natives (times their
// government), colonists.
inline constexpr Extended kNativeIncomeFactor = STARLEDGER_EXTENDED(0.0002);
inline constexpr Extended kColonistIncomeFactor = STARLEDGER_EXTENDED(0.001);
