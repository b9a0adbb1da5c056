#pragma once
// The two-line column header of a planet listing.

struct Game;
struct TextStream;

// Clears the console screen (for every device) and writes the two header
// lines of `layout` (1..6) into `sink`; checked writes. Other layouts write
// nothing.
void WriteListingHeader(TextStream& sink, const Game& game, int layout);
