#include "listings/listing_row.h"

#include <string>

#include "gamedata/game.h"
#include "listings/economy_rows.h"
#include "listings/inventory_rows.h"
#include "platform/text_stream.h"

void WriteListingRow(TextStream& sink, const Game& game, Layout layout, int planetId, bool scanned) {
  if (!IsListingLayout(layout) || planetId < 1 || planetId > kPlanets) return;
  const std::optional<PlanetRecord>& entry = game.planetTable[static_cast<std::size_t>(planetId)];
  if (!entry) return;
  const PlanetRecord& planet = *entry;
  // Room for the widest row (156 characters with natives), so the fields
  // are appended without the string growing.
  std::string line;
  line.reserve(200);
  switch (layout) {
    case Layout::Complete: AppendCompleteRow(line, game, planetId, planet); break;
    case Layout::Alternative: AppendAlternativeRow(line, game, planetId, planet, scanned); break;
    case Layout::Short: AppendShortRow(line, game, planetId, planet); break;
    case Layout::Economy: AppendEconomyRow(line, planet); break;
    case Layout::Minerals: AppendMineralsRow(line, planet); break;
    case Layout::Condensed: AppendCondensedRow(line, game, planetId, planet); break;
  }
  // The whole line in one checked write: a failure ends the program before
  // any part of the line is out.
  CheckedWriteLine(sink, line);
}
