#pragma once
// Report types 1 to 6: the planet listings.

#include "listings/layout.h"

struct Game;

// Asks for the output and the filter, writes the header, the player's own
// planets and the scanned planets, pages on the screen, closes the output.
void PlanetListing(Game& game, Layout layout);
