#include "listings/listing_row.h"

#include <string>

#include "gamedata/game.h"
#include "listings/economy_rows.h"
#include "listings/inventory_rows.h"
#include "platform/text_stream.h"

void WriteListingRow(TextStream& sink, const Game& game, int layout, int planetId, bool scanned) {
  if (layout < 1 || layout > 6 || planetId < 1 || planetId > kPlanets) return;
  const std::optional<PlanetRecord>& entry = game.planetTable[static_cast<std::size_t>(planetId)];
  if (!entry) return;
  const PlanetRecord& planet = *entry;
  std::string line;
  switch (layout) {
    case 1: line = CompleteRow(game, planetId, planet); break;
    case 2: line = AlternativeRow(game, planetId, planet, scanned); break;
    case 3: line = ShortRow(game, planetId, planet); break;
    case 4: line = EconomyRow(planet); break;
    case 5: line = MineralsRow(planet); break;
    default: line = CondensedRow(game, planetId, planet); break;
  }
  // The whole line in one checked write: a failure ends the program before
  // any part of the line is out.
  CheckedWriteLine(sink, line);
}
