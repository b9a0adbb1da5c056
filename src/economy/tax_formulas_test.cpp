#include "economy/tax_formulas.h"

#include <gtest/gtest.h>

#include "gamedata/player_layouts.h"

namespace {
struct NativesCase {
  const char* what;
  int government, clans, mines, factories, race, tax;
  int safeTax, change;
};

PlanetRecord NativesPlanet(const NativesCase& c) {
  PlanetRecord p;
  p.set_nativeGovernment(static_cast<std::int16_t>(c.government));
  p.set_nativeClans(c.clans);
  p.set_mines(static_cast<std::int16_t>(c.mines));
  p.set_factories(static_cast<std::int16_t>(c.factories));
  p.set_nativeRace(static_cast<std::int16_t>(c.race));
  p.set_nativeTax(static_cast<std::int16_t>(c.tax));
  // The colonist fields must not matter to the natives.
  p.set_colonistClans(123456);
  p.set_colonistTax(40);
  p.set_temperatureCode(3);
  return p;
}

TEST(NativeFormulas, SafeTaxAndHappinessChange) {
  // x = g / 2 + 5 - sqrt(N / 10000) - m / 200 - f / 200 (- 0.85 * tax for the change).
  const NativesCase cases[] = {
      {"x = 4.4: safe tax 6; at tax 5 x = 0.15", 5, 40000, 100, 120, 1, 5, 6, 0},
      {"at tax 6 x = -0.7 truncates to 0", 5, 40000, 100, 120, 1, 6, 6, 0},
      {"at tax 7 x = -1.55 truncates to -1", 5, 40000, 100, 120, 1, 7, 6, -1},
      {"race 4 gains 10: 14.4 gives 18; -10 + 10 at tax 18", 5, 40000, 100, 120, 4, 18, 18, 0},
      {"race 4 at tax 19: -11 + 10", 5, 40000, 100, 120, 4, 19, 18, -1},
      {"race 5 is never safely taxed, but its change is ordinary", 5, 40000, 100, 120, 5, 1, 0, 3},
      {"x = -3: a negative safe tax is kept", 0, 160000, 400, 400, 1, 0, -3, -3},
      {"planet A: x = 8 - sqrt(2)", 6, 20000, 0, 0, 6, 5, 8, 2},
      {"planet A with race 2 and government 1", 1, 20000, 0, 0, 2, 5, 5, 0},
      {"planet A variant: 9.5 - sqrt(5)", 9, 50000, 0, 0, 6, 10, 9, -1},
      {"no natives still yields values: x = 5", 0, 0, 0, 0, 0, 0, 7, 5},
      // The change adds m + f as a 16-bit word (60000 wraps to -5536, giving
      // x = 5 + 27.68); the safe tax divides each separately (x = -295).
      {"16-bit industry sum", 0, 0, 30000, 30000, 1, 0, -346, 32},
  };
  for (const NativesCase& c : cases) {
    PlanetRecord p = NativesPlanet(c);
    const PlanetRecord before = p;
    EXPECT_EQ(SafeNativeTax(p), c.safeTax) << c.what;
    EXPECT_EQ(NativeHappinessChange(p), c.change) << c.what;
    EXPECT_EQ(p.bytes, before.bytes) << c.what;
  }
}

struct ColonistsCase {
  const char* what;
  int clans, mines, factories, temperatureCode, tax;
  int safeTax, change;
};

PlanetRecord ColonistsPlanet(const ColonistsCase& c) {
  PlanetRecord p;
  p.set_colonistClans(c.clans);
  p.set_mines(static_cast<std::int16_t>(c.mines));
  p.set_factories(static_cast<std::int16_t>(c.factories));
  p.set_temperatureCode(static_cast<std::int16_t>(c.temperatureCode));
  p.set_colonistTax(static_cast<std::int16_t>(c.tax));
  // Colonists have no race or government rules.
  p.set_nativeRace(4);
  p.set_nativeGovernment(9);
  p.set_nativeClans(50000);
  p.set_nativeTax(20);
  return p;
}

TEST(ColonistFormulas, SafeTaxAndHappinessChange) {
  // x = 10 - sqrt(C / 10000) - (m + f) / 300 (- 0.8 * tax for the change) - |tc - 50| / 33.
  const ColonistsCase cases[] = {
      {"x = 8: safe tax 11; at tax 10 x = 0", 2500, 60, 90, 17, 10, 11, 0},
      {"at tax 11 x = -0.8", 2500, 60, 90, 17, 11, 11, 0},
      {"at tax 12 x = -1.6", 2500, 60, 90, 17, 12, 11, -1},
      {"temperature code 83 is the mirror of 17", 2500, 60, 90, 83, 10, 11, 0},
      {"mirror at tax 12", 2500, 60, 90, 83, 12, 11, -1},
      {"planet A: 10 - sqrt(0.5)", 5000, 0, 0, 50, 10, 12, 1},
      {"planet A variant with 100 clans: x = 9.9", 100, 0, 0, 50, 10, 13, 1},
      // 60000 wraps to -5536: x = 10 + 18.45 instead of 10 - 200.
      {"16-bit industry sum", 0, 30000, 30000, 50, 0, 36, 28},
      // tc - 50 wraps to 32718: x = 10 - 991.45.
      {"16-bit temperature distance", 0, 0, 0, -32768, 0, -1226, -981},
  };
  for (const ColonistsCase& c : cases) {
    PlanetRecord p = ColonistsPlanet(c);
    EXPECT_EQ(SafeColonistTax(p), c.safeTax) << c.what;
    EXPECT_EQ(ColonistHappinessChange(p), c.change) << c.what;
  }
}

// Values that are whole (or, for the safe tax, halves) in decimals fall a
// hair short or long in binary; only the Real6 rounding of x brings the
// game's figure back. Each case here changes by one without its rounding.
TEST(NativeFormulas, RealSixRoundingDecidesNearWholeValues) {
  const NativesCase cases[] = {
      {"change: x = 5 - 0.5 - 0.95 - 2.55 = 1", 0, 2500, 190, 0, 1, 3, 5, 1},
      {"safe tax: x = 4.11, (x + 0.99) / 0.85 - 0.5 = 5.5 goes to 6", 0, 2500, 68, 10, 1, 3, 6, 1},
      // x = 3.46, held, then x + 10 = 13.46 held again: 14.45 / 0.85 - 0.5 is
      // 16.5 in decimals and a hair above in binary.
      {"safe tax of race 4: the second rounding", 0, 2500, 200, 8, 4, 3, 17, 10},
  };
  for (const NativesCase& c : cases) {
    PlanetRecord p = NativesPlanet(c);
    EXPECT_EQ(SafeNativeTax(p), c.safeTax) << c.what;
    EXPECT_EQ(NativeHappinessChange(p), c.change) << c.what;
  }
}

TEST(ColonistFormulas, RealSixRoundingDecidesNearWholeValues) {
  const ColonistsCase cases[] = {
      {"change: x = 10 - 0.5 - 0.1 - 2.4 = 7", 2500, 30, 0, 50, 3, 12, 7},
      // (x + 0.99) / 0.8 - 0.5 is 12.5 in decimals and a hair above in binary.
      {"safe tax: x = 10 - 0.5 - 0.09 = 9.41", 2500, 20, 7, 50, 3, 13, 7},
  };
  for (const ColonistsCase& c : cases) {
    PlanetRecord p = ColonistsPlanet(c);
    EXPECT_EQ(SafeColonistTax(p), c.safeTax) << c.what;
    EXPECT_EQ(ColonistHappinessChange(p), c.change) << c.what;
  }
}
}  // namespace
