#pragma once
// One planet's line of a planet listing.

struct Game;
struct TextStream;

// Writes the line of planet `planetId` (its planetTable entry is present) in
// `layout` (1..6) into `sink`; checked writes. `scanned` is true in the
// "Scanned planets :" section. Other layouts write nothing.
void WriteListingRow(TextStream& sink, const Game& game, int layout, int planetId, bool scanned);
