#pragma once
// The lines of the economy layouts: 2 "alternative" and 4 "economy". Each
// returns the line without its line break.

#include <string>

struct Game;
struct PlanetRecord;

std::string AlternativeRow(const Game& game, int planetId, const PlanetRecord& planet, bool scanned);
std::string EconomyRow(const PlanetRecord& planet);
