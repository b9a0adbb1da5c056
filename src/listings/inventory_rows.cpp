#include "listings/inventory_rows.h"

#include "economy/extended.h"
#include "economy/planet_economy.h"
#include "gamedata/game.h"
#include "listings/row_columns.h"
#include "output/field_format.h"

namespace {
// id, base, name, mines, factories, defense posts, megacredits, supplies,
// temperature and friendly code: the start of layouts 1, 3 and 6.
std::string HoldingsColumns(const Game& game, int planetId, const PlanetRecord& planet, int nameLength) {
  return IntField(planet.planetId(), 3) + BaseMarker(game, planet) +
         TextField(PlanetNamePrefix(game, planetId, nameLength), nameLength) + IntField(planet.mines(), 4) +
         IntField(planet.factories(), 4) + IntField(planet.defensePosts(), 4) +
         IntField(planet.megacredits(), 6) + IntField(planet.supplies(), 6) + TemperatureField(planet) +
         FriendlyCodeField(planet);
}
}  // namespace

std::string CompleteRow(const Game& game, int planetId, const PlanetRecord& planet) {
  std::string line = HoldingsColumns(game, planetId, planet, 13) + "|" + MineralsMinedFields(planet, 5) + "|" +
                     MineralsInGroundFields(planet) + "|" + IntField(planet.colonistClans(), 6) +
                     IntField(planet.colonistTax(), 3) + IntField(planet.colonistHappiness(), 4) + "|";
  if (planet.nativeClans() != 0)
    line += IntField(planet.nativeClans(), 8) + TextField(NativeRaceName(planet.nativeRace()), 9) +
            TextField(GovernmentName(planet.nativeGovernment()), 8) + IntField(planet.nativeHappiness(), 4) +
            IntField(planet.nativeTax(), 3) + "%";
  return line;
}

std::string ShortRow(const Game& game, int planetId, const PlanetRecord& planet) {
  std::string line = HoldingsColumns(game, planetId, planet, 12) + "|" + IntField(planet.colonistClans(), 6) + "|";
  if (planet.nativeClans() != 0)
    line += IntField(planet.nativeClans(), 7) + " " + std::string(Prefix(NativeRaceName(planet.nativeRace()), 3)) +
            " " + std::string(Prefix(GovernmentName(planet.nativeGovernment()), 4)) +
            IntField(planet.nativeTax(), 3) + "%";
  return line;
}

std::string MineralsRow(const PlanetRecord& planet) {
  return IntField(planet.planetId(), 3) + IntField(planet.mines(), 4) + IntField(MaxMines(planet), 4) +
         IntField(planet.factories(), 4) + IntField(MaxFactories(planet), 4) + "|" +
         MineralsMinedFields(planet, 5) + "|" + MineralsInGroundFields(planet);
}

std::string CondensedRow(const Game& game, int planetId, const PlanetRecord& planet) {
  std::string line = HoldingsColumns(game, planetId, planet, 13) + "|" + MineralsMinedFields(planet, 4) + "|" +
                     MineralsInGroundFields(planet) + "|" + IntField(planet.colonistClans(), 6) +
                     IntField(planet.colonistHappiness(), 4) + "|";
  if (planet.nativeClans() != 0) {
    // The natives in units of 10000 clans.
    Extended tenThousands = Extended(planet.nativeClans()) / 10000;
    line += RealField(tenThousands, 4, 1) + TextField(Prefix(NativeRaceName(planet.nativeRace()), 3), 4) +
            TextField(Prefix(GovernmentName(planet.nativeGovernment()), 3), 4) +
            IntField(planet.nativeHappiness(), 3);
  }
  return line;
}
