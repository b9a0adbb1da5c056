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
  // Room for the widest row (156 characters with natives), so the fields
  // are appended without the string growing.
  std::string line;
  line.reserve(200);
  switch (layout) {
    case 1: AppendCompleteRow(line, game, planetId, planet); break;
    case 2: AppendAlternativeRow(line, game, planetId, planet, scanned); break;
    case 3: AppendShortRow(line, game, planetId, planet); break;
    case 4: AppendEconomyRow(line, planet); break;
    case 5: AppendMineralsRow(line, planet); break;
    default: AppendCondensedRow(line, game, planetId, planet); break;
  }
  // The whole line in one checked write: a failure ends the program before
  // any part of the line is out.
  CheckedWriteLine(sink, line);
}
