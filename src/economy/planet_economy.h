#pragma once
// What a planet's climate, population and taxes give, as the economy listings
// show it. Each function reads only the record it is given.

#include <cstdint>

#include "economy/real6.h"

struct PlanetRecord;

// sin(tc * pi / 100): 0 at temperature codes 0 and 100, 1 at code 50.
Real6 ClimateFactor(const PlanetRecord& planet);

// The same worked out for any temperature code: RoundToReal6 of the sine.
Real6 ClimateSineOfCode(int temperatureCode);

// The clans the climate can hold: 100000 colonist clans and 156000 native
// clans at a climate factor of 1.
std::int32_t MaxColonistClans(const PlanetRecord& planet);
std::int32_t MaxNativeClans(const PlanetRecord& planet);

// Growth in percent per turn at the current taxes; 0 where the population
// does not grow (unhappy, too hot or cold for colonists, at the climate's
// limit) and for scanned planets, whose growth the player cannot know.
Real6 ColonistGrowth(const PlanetRecord& planet, bool scanned);
Real6 NativeGrowth(const PlanetRecord& planet, bool scanned);

// Megacredits per turn: the colonists' tax; the natives' tax, never more than
// the colonist clans, doubled for race 6 ("Ins."); and what the natives would
// pay at their safe tax, not limited by the colonists, doubled for race 6 and
// at least clans / 100 for race 2 ("Bov.").
std::int32_t ColonistIncome(const PlanetRecord& planet);
std::int16_t NativeIncome(const PlanetRecord& planet);
std::int16_t NativeSafeIncome(const PlanetRecord& planet);
// The same for a planet whose SafeNativeTax is already known.
std::int16_t NativeSafeIncome(const PlanetRecord& planet, std::int16_t safeNativeTax);

// The mines and factories the colonists can run.
std::int16_t MaxMines(const PlanetRecord& planet);
std::int16_t MaxFactories(const PlanetRecord& planet);
