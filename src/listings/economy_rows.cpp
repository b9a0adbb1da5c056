/*
 * Builds two kinds of planet listing row by appending fixed-width fields, in column order, to a
 * LineBuffer that the caller has cleared. Stored values come from the PlanetRecord and worked-out
 * ones from PlanetFigures, so both have to describe the same planet. The native columns come last
 * and depend on hasNatives, because ComputePlanetFigures returns before it fills in the native
 * figures when there are no native clans.
 */
#include "listings/economy_rows.h"

#include "gamedata/game.h"
#include "listings/planet_figures.h"
#include "listings/row_columns.h"
#include "output/field_format.h"

// planetId only looks up the name; the id printed is the record's own. When every value fits, the
// colonist part takes 80 characters and the native part 68.
void AppendAlternativeRow(LineBuffer& line, const Game& game, int planetId, const PlanetRecord& planet,
                          const PlanetFigures& figures) {
  AppendInt(line, planet.planetId(), 3);
  Append(line, ' ');
  AppendText(line, PlanetNamePrefix(game, planetId, 15), 15);
  Append(line, ' ');
  AppendInt(line, planet.megacredits(), 6);
  AppendInt(line, planet.supplies(), 6);
  AppendTemperature(line, figures);
  Append(line, '|');
  AppendInt(line, planet.colonistClans(), 6);
  AppendInt(line, figures.maxColonistClans, 7);
  Append(line, "  ");
  // A growth such as 1.67 needs four characters, one more than the width of 3, so the two blanks
  // before it keep it apart from the population limit.
  AppendReal(line, figures.colonistGrowth, 3, 2);
  AppendInt(line, planet.colonistHappiness(), 4);
  AppendInt(line, planet.colonistTax(), 4);
  Append(line, '%');
  AppendInt(line, figures.colonistIncome, 6);
  AppendInt(line, figures.colonistHappinessChange, 5);
  AppendInt(line, figures.safeColonistTax, 4);
  Append(line, '|');
  if (figures.hasNatives) {
    AppendInt(line, planet.nativeClans(), 8);
    AppendInt(line, figures.maxNativeClans, 8);
    Append(line, "  ");
    AppendReal(line, figures.nativeGrowth, 3, 2);
    AppendText(line, NativeRaceName(planet.nativeRace()), 8);
    AppendText(line, GovernmentName(planet.nativeGovernment()), 8);
    AppendInt(line, planet.nativeHappiness(), 4);
    AppendInt(line, planet.nativeTax(), 3);
    Append(line, '%');
    AppendInt(line, figures.nativeIncome, 6);
    AppendInt(line, figures.nativeHappinessChange, 5);
    AppendInt(line, figures.safeNativeTax, 5);
    AppendInt(line, figures.nativeSafeIncome, 6);
  }
}

void AppendEconomyRow(LineBuffer& line, const PlanetRecord& planet, const PlanetFigures& figures) {
  AppendInt(line, planet.planetId(), 3);
  AppendTemperature(line, figures);
  Append(line, '|');
  AppendInt(line, planet.colonistClans(), 6);
  AppendReal(line, figures.colonistLimitThousands, 6, 1);
  AppendInt(line, planet.colonistTax(), 3);
  AppendInt(line, figures.colonistIncome, 5);
  AppendInt(line, planet.colonistHappiness(), 4);
  Append(line, ' ');
  AppendInt(line, figures.colonistHappinessChange, 3);
  Append(line, "| ");
  if (figures.hasNatives) {
    // Both names are cut but not padded, so a one-character "?" moves the rest of the row left.
    Append(line, Prefix(NativeRaceName(planet.nativeRace()), 3));
    Append(line, ' ');
    Append(line, Prefix(GovernmentName(planet.nativeGovernment()), 4));
    AppendInt(line, figures.nativeThousands, 4);
    AppendInt(line, figures.nativeLimitThousands, 4);
    AppendInt(line, planet.nativeTax(), 3);
    Append(line, '%');
    AppendInt(line, figures.nativeIncome, 5);
    AppendInt(line, planet.nativeHappiness(), 4);
    AppendInt(line, figures.nativeHappinessChange, 4);
    AppendInt(line, figures.safeNativeTax, 4);
    AppendInt(line, figures.nativeSafeIncome, 5);
  }
}
