#pragma once
// The lines of the economy layouts: 2 "alternative" and 4 "economy". Each
// appends the line, without its line break, to `line`.

struct Game;
struct LineBuffer;
struct PlanetRecord;

void AppendAlternativeRow(LineBuffer& line, const Game& game, int planetId, const PlanetRecord& planet,
                          bool scanned);
void AppendEconomyRow(LineBuffer& line, const PlanetRecord& planet);
