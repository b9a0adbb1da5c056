/*
 * Looks up names by number and returns them as UTF-8, or an empty text when the number is out of
 * range.
 */
#include "export/game_names.h"

#include "export/game_text.h"
#include "gamedata/game.h"

namespace {

template <typename Table>
std::string NameIn(const Table& table, int type) {
  // Entry 0 is never read, so a table of 21 entries serves types 1 to 20. Testing for less than 1
  // first keeps a negative type from becoming a huge index.
  if (type < 1 || static_cast<std::size_t>(type) >= table.size()) return "";
  return GameNameUtf8(table[static_cast<std::size_t>(type)].name());
}

}  // namespace

std::string PlanetFullName(const Game& game, int planetId) {
  if (planetId < 1 || planetId > kPlanets) return "";
  const auto index = static_cast<std::size_t>(planetId);
  // The two parts are joined before the filler is dropped, because a blank at the end of the first
  // part may stand in the middle of the name.
  std::string bytes(game.planetNames[index].begin(), game.planetNames[index].end());
  bytes.append(game.planetNameEnds[index].begin(), game.planetNameEnds[index].end());
  return GameNameUtf8(bytes);
}

std::string HullName(const Game& game, int hullType) { return NameIn(game.hullSpecs, hullType); }
std::string EngineName(const Game& game, int engineType) { return NameIn(game.engineSpecs, engineType); }
std::string BeamName(const Game& game, int beamType) { return NameIn(game.beamSpecs, beamType); }
std::string TorpedoName(const Game& game, int torpedoType) { return NameIn(game.torpSpecs, torpedoType); }
