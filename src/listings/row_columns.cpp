#include "listings/row_columns.h"

#include "gamedata/game.h"
#include "listings/planet_figures.h"
#include "output/field_format.h"

void AppendBaseMarker(LineBuffer& line, const Game& game, const PlanetRecord& planet) {
  int id = planet.planetId();
  bool hasBase = id >= 1 && id <= kPlanets && game.baseTable[static_cast<std::size_t>(id)].has_value();
  Append(line, hasBase ? " B " : "   ");
}

std::string_view PlanetNamePrefix(const Game& game, int planetId, int length) {
  if (planetId < 1 || planetId > kPlanets) return {};
  const PlanetName& name = game.planetNames[static_cast<std::size_t>(planetId)];
  return Prefix(std::string_view(name.data(), name.size()), length);
}

std::string_view Prefix(std::string_view text, int length) {
  return text.substr(0, static_cast<std::size_t>(length));
}

void AppendTemperature(LineBuffer& line, const PlanetFigures& figures) {
  AppendInt(line, figures.temperature, 3);
}

void AppendFriendlyCode(LineBuffer& line, const PlanetRecord& planet) {
  std::array<char, 3> code = planet.friendlyCode();
  AppendText(line, std::string_view(code.data(), code.size()), 4);
}

void AppendMineralsMined(LineBuffer& line, const PlanetRecord& planet, int width) {
  for (int k = kFuel; k <= kMolybdenum; ++k) AppendInt(line, planet.mined(k), width);
}

void AppendMineralsInGround(LineBuffer& line, const PlanetRecord& planet) {
  for (int k = kFuel; k <= kMolybdenum; ++k) {
    AppendInt(line, planet.ground(k), 5);
    Append(line, '(');
    AppendInt(line, planet.density(k), 2);
    Append(line, ')');
  }
}
