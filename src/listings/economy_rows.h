#pragma once
// The lines of the economy layouts: 2 "alternative" and 4 "economy". Each
// appends the line, without its line break, to `line`.

struct Game;
struct LineBuffer;
struct PlanetFigures;
struct PlanetRecord;

void AppendAlternativeRow(LineBuffer& line, const Game& game, int planetId, const PlanetRecord& planet,
                          const PlanetFigures& figures);
void AppendEconomyRow(LineBuffer& line, const PlanetRecord& planet, const PlanetFigures& figures);
