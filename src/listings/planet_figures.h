#pragma once
// Every figure the planet listings (layouts 1 to 6) work out for a planet,
// beyond the record's own fields: one plain value, computed once per planet
// by the economy's formulas, that the listing rows print from and that a
// data export can write column by column.
//
// The listings show the native figures only where the planet has natives
// (`hasNatives`); without them those fields are 0. The three reals keep the
// exact value the listings round when they print it, with the decimals
// noted; ShownDigits (output/field_format.h) gives a real as the whole
// number of its printed digits. The comment on each field names the layouts
// that show it and its width there.

#include <cstdint>

#include "economy/real6.h"

struct PlanetRecord;

struct PlanetFigures {
  // 100 - temperatureCode, the temperature as every layout but 5 shows it (3).
  std::int32_t temperature = 0;

  // Colonists.
  std::int32_t maxColonistClans = 0;         // the climate's limit, in clans (2: 7)
  Real6 colonistGrowth = 0;                  // percent a turn, 0 for a scanned planet (2: 3, 2 decimals)
  std::int32_t colonistIncome = 0;           // megacredits a turn (2: 6, 4: 5)
  std::int16_t colonistHappinessChange = 0;  // points a turn at the set tax (2: 5, 4: 3)
  std::int16_t safeColonistTax = 0;          // percent (2: 4)
  Extended colonistLimitThousands = 0;       // the limit in thousands of clans (4: 6, 1 decimal)
  std::int16_t maxMines = 0;                 // mines the colonists can run (5: 4)
  std::int16_t maxFactories = 0;             // factories the colonists can run (5: 4)

  // Natives, where there are any.
  bool hasNatives = false;                 // nativeClans is not 0
  std::int32_t maxNativeClans = 0;         // the climate's limit, in clans (2: 8)
  Real6 nativeGrowth = 0;                  // percent a turn, 0 for a scanned planet (2: 3, 2 decimals)
  std::int16_t nativeIncome = 0;           // megacredits a turn (2: 6, 4: 5)
  std::int16_t nativeHappinessChange = 0;  // points a turn at the set tax (2: 5, 4: 4)
  std::int16_t safeNativeTax = 0;          // percent (2: 5, 4: 4)
  std::int16_t nativeSafeIncome = 0;       // megacredits a turn at the safe tax (2: 6, 4: 5)
  std::int32_t nativeThousands = 0;        // clans / 1000, rounded half to even (4: 4)
  std::int32_t nativeLimitThousands = 0;   // the limit / 1000, rounded half to even (4: 4)
  Extended nativeTenThousands = 0;         // clans / 10000 (6: 4, 1 decimal)
};

// The figures of `planet`; `scanned` is true for a planet of the "Scanned
// planets :" section, whose growth the player cannot know.
PlanetFigures ComputePlanetFigures(const PlanetRecord& planet, bool scanned);

// The same, kept from the first time a planet's figures are asked for: the
// six listings of a session ask for every planet's figures six times. A kept
// value serves only while the record (every byte of it) and `scanned` are
// those it was worked out from, so a game loaded anew or a record changed in
// a test gets its own. The reference stays valid until the next call.
const PlanetFigures& FiguresOf(const PlanetRecord& planet, bool scanned);
