#include "listings/row_columns.h"

#include "gamedata/game.h"
#include "output/field_format.h"

std::string BaseMarker(const Game& game, const PlanetRecord& planet) {
  int id = planet.planetId();
  bool hasBase = id >= 1 && id <= kPlanets && game.baseTable[static_cast<std::size_t>(id)].has_value();
  return hasBase ? " B " : "   ";
}

std::string_view PlanetNamePrefix(const Game& game, int planetId, int length) {
  if (planetId < 1 || planetId > kPlanets) return {};
  const PlanetName& name = game.planetNames[static_cast<std::size_t>(planetId)];
  return Prefix(std::string_view(name.data(), name.size()), length);
}

std::string_view Prefix(std::string_view text, int length) {
  return text.substr(0, static_cast<std::size_t>(length));
}

std::string TemperatureField(const PlanetRecord& planet) { return IntField(100 - planet.temperatureCode(), 3); }

std::string FriendlyCodeField(const PlanetRecord& planet) {
  std::array<char, 3> code = planet.friendlyCode();
  return TextField(std::string_view(code.data(), code.size()), 4);
}

std::string MineralsMinedFields(const PlanetRecord& planet, int width) {
  std::string fields;
  for (int k = kFuel; k <= kMolybdenum; ++k) fields += IntField(planet.mined(k), width);
  return fields;
}

std::string MineralsInGroundFields(const PlanetRecord& planet) {
  std::string fields;
  for (int k = kFuel; k <= kMolybdenum; ++k)
    fields += IntField(planet.ground(k), 5) + "(" + IntField(planet.density(k), 2) + ")";
  return fields;
}
