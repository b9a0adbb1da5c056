#pragma once
// The lines of the inventory layouts: 1 "complete", 3 "short", 5 "minerals"
// and 6 "condensed". Each appends the line, without its line break, to `line`.

struct Game;
struct LineBuffer;
struct PlanetFigures;
struct PlanetRecord;

void AppendCompleteRow(LineBuffer& line, const Game& game, int planetId, const PlanetRecord& planet,
                       const PlanetFigures& figures);
void AppendShortRow(LineBuffer& line, const Game& game, int planetId, const PlanetRecord& planet,
                    const PlanetFigures& figures);
void AppendMineralsRow(LineBuffer& line, const PlanetRecord& planet, const PlanetFigures& figures);
void AppendCondensedRow(LineBuffer& line, const Game& game, int planetId, const PlanetRecord& planet,
                        const PlanetFigures& figures);
