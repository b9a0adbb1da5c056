#pragma once
// The two-line column header of a planet listing.

#include "listings/layout.h"

struct Game;
struct TextStream;

// Clears the console screen (for every device) and writes the two header
// lines of `layout` into `sink`; checked writes. A value that is not a
// layout writes nothing.
void WriteListingHeader(TextStream& sink, const Game& game, Layout layout);
