#include "listings/economy_rows.h"

#include "economy/extended.h"
#include "economy/numeric_rules.h"
#include "economy/planet_economy.h"
#include "economy/tax_formulas.h"
#include "gamedata/game.h"
#include "listings/row_columns.h"
#include "output/field_format.h"

std::string AlternativeRow(const Game& game, int planetId, const PlanetRecord& planet, bool scanned) {
  std::string line = IntField(planet.planetId(), 3) + " " + TextField(PlanetNamePrefix(game, planetId, 15), 15) +
                     " " + IntField(planet.megacredits(), 6) + IntField(planet.supplies(), 6) +
                     TemperatureField(planet) + "|" + IntField(planet.colonistClans(), 6) +
                     IntField(MaxColonistClans(planet), 7) + "  " + RealField(ColonistGrowth(planet, scanned), 3, 2) +
                     IntField(planet.colonistHappiness(), 4) + IntField(planet.colonistTax(), 4) + "%" +
                     IntField(ColonistIncome(planet), 6) + IntField(ColonistHappinessChange(planet), 5) +
                     IntField(SafeColonistTax(planet), 4) + "|";
  if (planet.nativeClans() != 0)
    line += IntField(planet.nativeClans(), 8) + IntField(MaxNativeClans(planet), 8) + "  " +
            RealField(NativeGrowth(planet, scanned), 3, 2) + TextField(NativeRaceName(planet.nativeRace()), 8) +
            TextField(GovernmentName(planet.nativeGovernment()), 8) + IntField(planet.nativeHappiness(), 4) +
            IntField(planet.nativeTax(), 3) + "%" + IntField(NativeIncome(planet), 6) +
            IntField(NativeHappinessChange(planet), 5) + IntField(SafeNativeTax(planet), 5) +
            IntField(NativeSafeIncome(planet), 6);
  return line;
}

std::string EconomyRow(const PlanetRecord& planet) {
  // The colonist limit in thousands of clans.
  Extended colonistThousands = ClimateFactor(planet) * 100;
  std::string line = IntField(planet.planetId(), 3) + TemperatureField(planet) + "|" +
                     IntField(planet.colonistClans(), 6) + RealField(colonistThousands, 6, 1) +
                     IntField(planet.colonistTax(), 3) + IntField(ColonistIncome(planet), 5) +
                     IntField(planet.colonistHappiness(), 4) + " " + IntField(ColonistHappinessChange(planet), 3) +
                     "| ";
  if (planet.nativeClans() != 0) {
    Extended nativeThousands = Extended(planet.nativeClans()) / 1000;
    Extended nativeLimitThousands = ClimateFactor(planet) * 156;
    line += std::string(Prefix(NativeRaceName(planet.nativeRace()), 3)) + " " +
            std::string(Prefix(GovernmentName(planet.nativeGovernment()), 4)) +
            IntField(RoundHalfEven(nativeThousands), 4) + IntField(RoundHalfEven(nativeLimitThousands), 4) +
            IntField(planet.nativeTax(), 3) + "%" + IntField(NativeIncome(planet), 5) +
            IntField(planet.nativeHappiness(), 4) + IntField(NativeHappinessChange(planet), 4) +
            IntField(SafeNativeTax(planet), 4) + IntField(NativeSafeIncome(planet), 5);
  }
  return line;
}
