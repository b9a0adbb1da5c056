#pragma once
// The game's names as UTF-8: a planet's whole name (all 20 bytes of its
// planet.nm record, the filler at the end dropped), and the names of the part
// types in the specification files, empty for a type number outside its
// table (0: no such part).

#include <string>

struct Game;

std::string PlanetFullName(const Game& game, int planetId);

std::string HullName(const Game& game, int hullType);
std::string EngineName(const Game& game, int engineType);
std::string BeamName(const Game& game, int beamType);
std::string TorpedoName(const Game& game, int torpedoType);
