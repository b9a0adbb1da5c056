/*
 * Prices ship parts from the game's specification tables. Hulls, engines and beams share one cost
 * layout and go through ComponentValue, while a torpedo record holds the launcher's costs and the
 * torpedo's cost side by side and is read by two functions. Every lookup checks the type number
 * before indexing, so callers may pass numbers straight from ship and base records.
 */
#include "analysis/part_values.h"

#include "economy/wrapping_integers.h"
#include "gamedata/game.h"

namespace {

// 16-bit costs: the sum cannot overflow 32 bits.
std::int32_t CostValue(std::int32_t megacredits, std::int32_t m0, std::int32_t m1, std::int32_t m2) {
  return megacredits + 3 * (m0 + m1 + m2);
}

template <typename Spec>
std::int32_t ComponentValue(const Spec& spec) {
  return CostValue(spec.megacreditCost(), spec.mineralCost(0), spec.mineralCost(1), spec.mineralCost(2));
}

// Types count from 1, so entry 0 of a table is never priced and 0 can stand for no part.
bool InRange(int type, int last) { return type >= 1 && type <= last; }

}  // namespace

const HullSpec* FindHull(const Game& game, int hullType) {
  if (!InRange(hullType, kHullTypes)) return nullptr;
  return &game.hullSpecs[static_cast<std::size_t>(hullType)];
}

std::int32_t HullValue(const Game& game, int hullType) {
  const HullSpec* hull = FindHull(game, hullType);
  return hull ? ComponentValue(*hull) : 0;
}

std::int32_t EngineValue(const Game& game, int engineType) {
  if (!InRange(engineType, kEngineTypes)) return 0;
  return ComponentValue(game.engineSpecs[static_cast<std::size_t>(engineType)]);
}

std::int32_t BeamValue(const Game& game, int beamType) {
  if (!InRange(beamType, kBeamTypes)) return 0;
  return ComponentValue(game.beamSpecs[static_cast<std::size_t>(beamType)]);
}

std::int32_t LauncherValue(const Game& game, int torpedoType) {
  if (!InRange(torpedoType, kTorpedoTypes)) return 0;
  const TorpSpec& torp = game.torpSpecs[static_cast<std::size_t>(torpedoType)];
  return CostValue(torp.launcherMegacreditCost(), torp.launcherMineralCost(0), torp.launcherMineralCost(1),
                   torp.launcherMineralCost(2));
}

std::int32_t TorpedoValue(const Game& game, int torpedoType) {
  if (!InRange(torpedoType, kTorpedoTypes)) return 0;
  // The 9 is added only for a type inside the table: a cost of 15 gives 24, an unknown type gives
  // 0.
  return game.torpSpecs[static_cast<std::size_t>(torpedoType)].torpedoCost() + 9;
}

// One of two neighbouring numbers is even, so the halving leaves no remainder: level 3 gives 100 x
// 3 x 2 / 2 = 300.
std::int32_t TechLevelValue(int level) { return WrapMul(WrapMul(100, level), level - 1) / 2; }
