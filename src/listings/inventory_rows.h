#pragma once
// The lines of the inventory layouts: 1 "complete", 3 "short", 5 "minerals"
// and 6 "condensed". Each returns the line without its line break.

#include <string>

struct Game;
struct PlanetRecord;

std::string CompleteRow(const Game& game, int planetId, const PlanetRecord& planet);
std::string ShortRow(const Game& game, int planetId, const PlanetRecord& planet);
std::string MineralsRow(const PlanetRecord& planet);
std::string CondensedRow(const Game& game, int planetId, const PlanetRecord& planet);
