#include "listings/listing_row.h"

#include <string>

#include "gamedata/game.h"
#include "platform/text_stream.h"

void WriteListingRow(TextStream& sink, const Game&, int, int planetId, bool) {
  CheckedWriteLine(sink, "(row " + std::to_string(planetId) + ")");
}
