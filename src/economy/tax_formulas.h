#pragma once
// How a planet's colonists and natives react to taxation. Each function reads
// only the record it is given.
//
// The happiness change is the happiness points per turn at the tax set on the
// planet; the safe tax is the highest tax in percent at which happiness falls
// by less than 0.99 points a turn, so that the change there is 0 or more. It
// can be negative (happiness falls even at 0 %) and is not clamped.

#include <cstdint>

struct PlanetRecord;

std::int16_t SafeNativeTax(const PlanetRecord& planet);
std::int16_t NativeHappinessChange(const PlanetRecord& planet);
std::int16_t SafeColonistTax(const PlanetRecord& planet);
std::int16_t ColonistHappinessChange(const PlanetRecord& planet);
