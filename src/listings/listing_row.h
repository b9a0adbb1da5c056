#pragma once
// One planet's line of a planet listing.

#include "listings/layout.h"

struct Game;
struct TextStream;

// Writes the line of planet `planetId` (its planetTable entry is present) in
// `layout` into `sink`; checked writes. `scanned` is true in the
// "Scanned planets :" section. A value that is not a layout writes nothing.
void WriteListingRow(TextStream& sink, const Game& game, Layout layout, int planetId, bool scanned);
