#pragma once
// The lines of the inventory layouts: 1 "complete", 3 "short", 5 "minerals"
// and 6 "condensed". Each appends the line, without its line break, to `line`.

#include <string>

struct Game;
struct PlanetRecord;

void AppendCompleteRow(std::string& line, const Game& game, int planetId, const PlanetRecord& planet);
void AppendShortRow(std::string& line, const Game& game, int planetId, const PlanetRecord& planet);
void AppendMineralsRow(std::string& line, const PlanetRecord& planet);
void AppendCondensedRow(std::string& line, const Game& game, int planetId, const PlanetRecord& planet);
