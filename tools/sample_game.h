#pragma once
// The content of the sample game: one invented universe of 500 planets and
// the files of players 1, 2, 3, 4, 6, 9 and 10.

#include <string>

// Writes the game into the existing directory `dir`. With `records` < 0 each
// player file holds the sample mix; otherwise every pdataN, shipN and bdataN
// file holds `records` records (0..500). Throws on a failed write.
void WriteSampleGame(const std::string& dir, int records);
