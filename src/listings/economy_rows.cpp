/*
 * Builds one planet's line for two layouts by appending columns from left to right, taking stored
 * values from the record and derived ones from the economy functions. The native columns come last
 * and are left out when the planet has no natives, so such a line ends at its last bar. The widths
 * must agree with the captions of the listing header, which are separate literal text.
 */
#include "listings/economy_rows.h"

#include "economy/extended.h"
#include "economy/numeric_rules.h"
#include "economy/planet_economy.h"
#include "economy/tax_formulas.h"
#include "gamedata/game.h"
#include "listings/row_columns.h"
#include "output/field_format.h"

// planetId selects the name, while the id column comes from the record itself. scanned matters
// just to the two growth figures.
void AppendAlternativeRow(LineBuffer& line, const Game& game, int planetId, const PlanetRecord& planet,
                          bool scanned) {
  AppendInt(line, planet.planetId(), 3);
  Append(line, ' ');
  AppendText(line, PlanetNamePrefix(game, planetId, 15), 15);
  Append(line, ' ');
  AppendInt(line, planet.megacredits(), 6);
  AppendInt(line, planet.supplies(), 6);
  AppendTemperature(line, planet);
  Append(line, '|');
  AppendInt(line, planet.colonistClans(), 6);
  AppendInt(line, MaxColonistClans(planet), 7);
  Append(line, "  ");
  AppendReal(line, ColonistGrowth(planet, scanned), 3, 2);
  AppendInt(line, planet.colonistHappiness(), 4);
  AppendInt(line, planet.colonistTax(), 4);
  Append(line, '%');
  AppendInt(line, ColonistIncome(planet), 6);
  AppendInt(line, ColonistHappinessChange(planet), 5);
  AppendInt(line, SafeColonistTax(planet), 4);
  Append(line, '|');
  // Without natives there is no race, government or tax to show; nothing is padded because no
  // column follows.
  if (planet.nativeClans() != 0) {
    AppendInt(line, planet.nativeClans(), 8);
    AppendInt(line, MaxNativeClans(planet), 8);
    Append(line, "  ");
    AppendReal(line, NativeGrowth(planet, scanned), 3, 2);
    AppendText(line, NativeRaceName(planet.nativeRace()), 8);
    AppendText(line, GovernmentName(planet.nativeGovernment()), 8);
    AppendInt(line, planet.nativeHappiness(), 4);
    AppendInt(line, planet.nativeTax(), 3);
    Append(line, '%');
    AppendInt(line, NativeIncome(planet), 6);
    AppendInt(line, NativeHappinessChange(planet), 5);
    AppendInt(line, SafeNativeTax(planet), 5);
    AppendInt(line, NativeSafeIncome(planet), 6);
  }
}

void AppendEconomyRow(LineBuffer& line, const PlanetRecord& planet) {
  // The colonist limit in thousands of clans.
  Extended colonistThousands = ClimateFactor(planet) * 100;
  AppendInt(line, planet.planetId(), 3);
  AppendTemperature(line, planet);
  Append(line, '|');
  AppendInt(line, planet.colonistClans(), 6);
  // A climate factor of 0.5 gives 50 here, which stands for 50000 clans.
  AppendReal(line, colonistThousands, 6, 1);
  AppendInt(line, planet.colonistTax(), 3);
  AppendInt(line, ColonistIncome(planet), 5);
  AppendInt(line, planet.colonistHappiness(), 4);
  Append(line, ' ');
  AppendInt(line, ColonistHappinessChange(planet), 3);
  Append(line, "| ");
  if (planet.nativeClans() != 0) {
    // Converting before dividing keeps the fraction for the rounding below: 2600 clans become 2.6
    // and print as 3, where an integer division would give 2.
    Extended nativeThousands = Extended(planet.nativeClans()) / 1000;
    // Same climate factor as for the colonists but a larger scale: 0.5 gives 78 thousand.
    Extended nativeLimitThousands = ClimateFactor(planet) * 156;
    Append(line, Prefix(NativeRaceName(planet.nativeRace()), 3));
    Append(line, ' ');
    Append(line, Prefix(GovernmentName(planet.nativeGovernment()), 4));
    AppendInt(line, RoundHalfEven(nativeThousands), 4);
    AppendInt(line, RoundHalfEven(nativeLimitThousands), 4);
    AppendInt(line, planet.nativeTax(), 3);
    Append(line, '%');
    AppendInt(line, NativeIncome(planet), 5);
    AppendInt(line, planet.nativeHappiness(), 4);
    AppendInt(line, NativeHappinessChange(planet), 4);
    AppendInt(line, SafeNativeTax(planet), 4);
    AppendInt(line, NativeSafeIncome(planet), 5);
  }
}
