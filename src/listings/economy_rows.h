#pragma once
// The lines of the economy layouts: 2 "alternative" and 4 "economy". Each
// appends the line, without its line break, to `line`.

#include <string>

struct Game;
struct PlanetRecord;

void AppendAlternativeRow(std::string& line, const Game& game, int planetId, const PlanetRecord& planet,
                          bool scanned);
void AppendEconomyRow(std::string& line, const PlanetRecord& planet);
