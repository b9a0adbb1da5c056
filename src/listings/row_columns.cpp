/*
 * Writes the planet columns of a listing row onto the end of the caller's LineBuffer, so the order
 * of the calls is the order of the columns. The Append functions only read the planet, figures or
 * game they are given. Number widths are minimums: a longer value is written in full and shifts
 * what follows to the right.
 */
#include "listings/row_columns.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "gamedata/game.h"
#include "listings/planet_figures.h"
#include "output/field_format.h"

void AppendBaseMarker(LineBuffer& line, const Game& game, const PlanetRecord& planet) {
  int id = planet.planetId();
  // The range test comes first because it guards the index; an id outside 1 to kPlanets gives
  // blanks.
  bool hasBase = id >= 1 && id <= kPlanets && game.baseTable[static_cast<std::size_t>(id)].has_value();
  Append(line, hasBase ? " B " : "   ");
}

std::string_view PlanetNamePrefix(const Game& game, int planetId, int length) {
  if (planetId < 1 || planetId > kPlanets) return {};
  // Bound by reference, since the returned view points into the game's own table and lasts no
  // longer than it.
  const PlanetName& name = game.planetNames[static_cast<std::size_t>(planetId)];
  return Prefix(std::string_view(name.data(), name.size()), length);
}

std::string_view Prefix(std::string_view text, int length) {
  // A negative length becomes a huge unsigned count, so it yields the whole text.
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

namespace {
// "( 0)" .. "(99)": a density of 0 to 99 in width 2 and its parentheses,
// one four-byte piece instead of three fields (docs/performance.md).
constexpr std::array<std::array<char, 4>, 100> kDensityFields = [] {
  std::array<std::array<char, 4>, 100> fields{};
  for (std::size_t d = 0; d < fields.size(); ++d)
    fields[d] = {'(', d < 10 ? ' ' : static_cast<char>('0' + d / 10), static_cast<char>('0' + d % 10), ')'};
  return fields;
}();
}  // namespace

void AppendMineralsInGround(LineBuffer& line, const PlanetRecord& planet) {
  for (int k = kFuel; k <= kMolybdenum; ++k) {
    AppendInt(line, planet.ground(k), 5);
    int density = planet.density(k);
    // Both bounds protect the table index: 100 needs five bytes and -1 would wrap, so they take
    // the three-part path below.
    if (density >= 0 && density < 100) {
      const std::array<char, 4>& field = kDensityFields[static_cast<std::size_t>(density)];
      Append(line, std::string_view(field.data(), field.size()));
      continue;
    }
    Append(line, '(');
    AppendInt(line, density, 2);
    Append(line, ')');
  }
}
