#pragma once
// Score points of ship parts and starbases. A part is worth its megacredit
// cost plus three points for each unit of its three mineral costs. A type
// number outside its table is worth 0 (the game's files never hold one).

#include <cstdint>

struct Game;
struct HullSpec;

constexpr std::int32_t kStarbaseValue = 3486;
constexpr std::int32_t kFighterValue = 20;
constexpr std::int32_t kBaseDefenseValue = 13;

// The hull of type `hullType`, or nullptr outside 1..105.
const HullSpec* FindHull(const Game& game, int hullType);

std::int32_t HullValue(const Game& game, int hullType);
std::int32_t EngineValue(const Game& game, int engineType);
std::int32_t BeamValue(const Game& game, int beamType);
// The launcher of torpedo type `torpedoType`.
std::int32_t LauncherValue(const Game& game, int torpedoType);
// One torpedo: its cost plus 9.
std::int32_t TorpedoValue(const Game& game, int torpedoType);

// One starbase technology level L: 100 x L x (L - 1) / 2.
std::int32_t TechLevelValue(int level);
