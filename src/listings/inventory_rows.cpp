/*
 * Builds the four inventory rows from a few shared column groups. AppendHoldingsColumns starts
 * three of them, and AppendHoldingsAndMinerals adds the mineral columns to it for the complete and
 * condensed rows, so a change in either helper moves the columns of several layouts at once. The
 * captions in listing_header.cpp are separate literals and have to be kept in step by hand. Native
 * columns close a row only when hasNatives is set; otherwise the row ends at the bar before them.
 */
#include "listings/inventory_rows.h"

#include "gamedata/game.h"
#include "listings/planet_figures.h"
#include "listings/row_columns.h"
#include "output/field_format.h"

namespace {
// id, base, name, mines, factories, defense posts, megacredits, supplies,
// temperature and friendly code: the start of layouts 1, 3 and 6.
void AppendHoldingsColumns(LineBuffer& line, const Game& game, int planetId, const PlanetRecord& planet,
                           const PlanetFigures& figures, int nameLength) {
  AppendInt(line, planet.planetId(), 3);
  AppendBaseMarker(line, game, planet);
  // nameLength is both the cut and the field width: a longer name loses its end and a shorter one
  // is padded, so the columns after it stay in place.
  AppendText(line, PlanetNamePrefix(game, planetId, nameLength), nameLength);
  AppendInt(line, planet.mines(), 4);
  AppendInt(line, planet.factories(), 4);
  AppendInt(line, planet.defensePosts(), 4);
  AppendInt(line, planet.megacredits(), 6);
  AppendInt(line, planet.supplies(), 6);
  AppendTemperature(line, figures);
  AppendFriendlyCode(line, planet);
}

// The holdings with a 13-character name, then the mined minerals in
// `minedWidth` and the minerals in the ground, each closed by a bar: the
// start of layouts 1 and 6.
void AppendHoldingsAndMinerals(LineBuffer& line, const Game& game, int planetId, const PlanetRecord& planet,
                               const PlanetFigures& figures, int minedWidth) {
  AppendHoldingsColumns(line, game, planetId, planet, figures, 13);
  Append(line, '|');
  AppendMineralsMined(line, planet, minedWidth);
  Append(line, '|');
  AppendMineralsInGround(line, planet);
  Append(line, '|');
}
}  // namespace

void AppendCompleteRow(LineBuffer& line, const Game& game, int planetId, const PlanetRecord& planet,
                       const PlanetFigures& figures) {
  // Four minerals at width 5 take 20 characters. With all values fitting, the row is 123
  // characters up to the last bar and 156 with natives.
  AppendHoldingsAndMinerals(line, game, planetId, planet, figures, 5);
  AppendInt(line, planet.colonistClans(), 6);
  AppendInt(line, planet.colonistTax(), 3);
  AppendInt(line, planet.colonistHappiness(), 4);
  Append(line, '|');
  if (figures.hasNatives) {
    AppendInt(line, planet.nativeClans(), 8);
    AppendText(line, NativeRaceName(planet.nativeRace()), 9);
    AppendText(line, GovernmentName(planet.nativeGovernment()), 8);
    AppendInt(line, planet.nativeHappiness(), 4);
    AppendInt(line, planet.nativeTax(), 3);
    Append(line, '%');
  }
}

void AppendShortRow(LineBuffer& line, const Game& game, int planetId, const PlanetRecord& planet,
                    const PlanetFigures& figures) {
  AppendHoldingsColumns(line, game, planetId, planet, figures, 12);
  Append(line, '|');
  AppendInt(line, planet.colonistClans(), 6);
  Append(line, '|');
  if (figures.hasNatives) {
    AppendInt(line, planet.nativeClans(), 7);
    Append(line, ' ');
    // Cut without padding, unlike the condensed row, so a shorter name pulls the government and
    // tax to the left.
    Append(line, Prefix(NativeRaceName(planet.nativeRace()), 3));
    Append(line, ' ');
    Append(line, Prefix(GovernmentName(planet.nativeGovernment()), 4));
    AppendInt(line, planet.nativeTax(), 3);
    Append(line, '%');
  }
}

// Needs no Game because it shows neither the name nor the base marker.
void AppendMineralsRow(LineBuffer& line, const PlanetRecord& planet, const PlanetFigures& figures) {
  AppendInt(line, planet.planetId(), 3);
  AppendInt(line, planet.mines(), 4);
  AppendInt(line, figures.maxMines, 4);
  AppendInt(line, planet.factories(), 4);
  AppendInt(line, figures.maxFactories, 4);
  Append(line, '|');
  AppendMineralsMined(line, planet, 5);
  Append(line, '|');
  AppendMineralsInGround(line, planet);
}

void AppendCondensedRow(LineBuffer& line, const Game& game, int planetId, const PlanetRecord& planet,
                        const PlanetFigures& figures) {
  // Width 4 makes the mined part 16 characters instead of 20.
  AppendHoldingsAndMinerals(line, game, planetId, planet, figures, 4);
  AppendInt(line, planet.colonistClans(), 6);
  AppendInt(line, planet.colonistHappiness(), 4);
  Append(line, '|');
  if (figures.hasNatives) {
    // Tens of thousands with one decimal: 34567 clans print as " 3.5".
    AppendReal(line, figures.nativeTenThousands, 4, 1);
    // Cutting to 3 inside a field of 4 leaves a blank in front as the separator.
    AppendText(line, Prefix(NativeRaceName(planet.nativeRace()), 3), 4);
    AppendText(line, Prefix(GovernmentName(planet.nativeGovernment()), 3), 4);
    AppendInt(line, planet.nativeHappiness(), 3);
  }
}
