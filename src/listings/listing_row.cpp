#include "listings/listing_row.h"

#include "gamedata/game.h"
#include "listings/economy_rows.h"
#include "listings/inventory_rows.h"
#include "listings/planet_figures.h"
#include "output/field_format.h"
#include "platform/text_stream.h"

void WriteListingRow(TextStream& sink, const Game& game, Layout layout, int planetId, bool scanned) {
  if (!IsListingLayout(layout) || planetId < 1 || planetId > kPlanets) return;
  const std::optional<PlanetRecord>& entry = game.planetTable[static_cast<std::size_t>(planetId)];
  if (!entry) return;
  const PlanetRecord& planet = *entry;
  const PlanetFigures& figures = FiguresOf(planet, scanned);
  // One buffer for every row: rows are built one at a time, and once it has
  // room for the widest no row allocates.
  static LineBuffer line;
  Clear(line);
  switch (layout) {
    case Layout::Complete: AppendCompleteRow(line, game, planetId, planet, figures); break;
    case Layout::Alternative: AppendAlternativeRow(line, game, planetId, planet, figures); break;
    case Layout::Short: AppendShortRow(line, game, planetId, planet, figures); break;
    case Layout::Economy: AppendEconomyRow(line, planet, figures); break;
    case Layout::Minerals: AppendMineralsRow(line, planet, figures); break;
    case Layout::Condensed: AppendCondensedRow(line, game, planetId, planet, figures); break;
  }
  // The whole line and its end in one checked write: a failure ends the
  // program before any part of the line is out.
  Append(line, "\r\n");
  CheckedWrite(sink, Text(line));
}
