/*
 * Walks the ship and starbase tables by id, skips empty entries and other owners, and adds what is
 * left to the shared totals. A ship is first sorted into freighter or warship, which decides the
 * count and score it feeds, and then its cargo is added either way. A starbase feeds two separate
 * scores, one for the base itself and one for the parts stored in it. The sums only ever add to
 * what the totals already hold, so running a pass twice on the same totals counts everything
 * twice.
 */
#include "analysis/fleet_pass.h"

#include "analysis/analysis_totals.h"
#include "analysis/part_values.h"
#include "economy/wrapping_integers.h"
#include "gamedata/game.h"

namespace {

// Hull and engines: what every ship is worth, freighter or warship.
std::int32_t HullAndEnginesValue(const Game& game, const ShipRecord& ship) {
  const HullSpec* hull = FindHull(game, ship.hullType());
  // The number of engines comes from the hull, so an unknown hull makes the engines worth nothing
  // as well, even when their type is valid.
  if (!hull) return 0;
  return WrapAdd(HullValue(game, ship.hullType()),
                 WrapMul(EngineValue(game, ship.engineType()), hull->engineCount()));
}

std::int32_t ArmamentValue(const Game& game, const ShipRecord& ship) {
  std::int32_t value = 0;
  if (ship.beamCount() != 0) AddTo(value, WrapMul(BeamValue(game, ship.beamType()), ship.beamCount()));
  if (ship.launcherCount() != 0) {
    AddTo(value, WrapMul(LauncherValue(game, ship.torpedoType()), ship.launcherCount()));
    // Ammunition counts as torpedoes only inside this branch, so a ship without launchers gets
    // nothing for it here. Two launchers at 16, one bay and 10 rounds at 24 give 32 + 240, and the
    // bay below adds 10 x 20.
    AddTo(value, WrapMul(TorpedoValue(game, ship.torpedoType()), ship.ammunition()));
  }
  // A ship with launchers and bays has its ammunition valued both ways.
  if (ship.fighterBays() != 0) AddTo(value, WrapMul(kFighterValue, ship.ammunition()));
  return value;
}

void AddCargo(const ShipRecord& ship, AnalysisTotals& totals) {
  // Three 16-bit words: their sum fits 32 bits before it is added.
  const CargoBlock one = ship.cargoBlock1();
  const CargoBlock two = ship.cargoBlock2();
  AddTo(totals.colonistClans, ship.cargoClans() + one.clans + two.clans);
  AddTo(totals.supplies, ship.cargoSupplies() + one.supplies + two.supplies);
  // Money is taken from the ship's own field alone; the two cargo blocks add only minerals, clans
  // and supplies.
  AddTo(totals.megacredits, ship.shipMegacredits());
  AddTo(totals.mined[kFuel], ship.cargoFuel() + one.fuel + two.fuel);
  AddTo(totals.mined[kTritanium], ship.cargoTritanium() + one.tritanium + two.tritanium);
  AddTo(totals.mined[kDuranium], ship.cargoDuranium() + one.duranium + two.duranium);
  AddTo(totals.mined[kMolybdenum], ship.cargoMolybdenum() + one.molybdenum + two.molybdenum);
}

// The player's k-th hull type, or 0 (worth nothing) for a player outside the table.
int TrueHullType(const Game& game, int slot) {
  if (game.currentPlayer < 1 || game.currentPlayer > kPlayers) return 0;
  return game.trueHulls.hullType(game.currentPlayer, slot);
}

}  // namespace

bool IsFreighter(const ShipRecord& ship) {
  // Only the counts decide: a beam type, torpedo type or ammunition without a matching count
  // leaves the ship a freighter.
  return ship.launcherCount() == 0 && ship.beamCount() == 0 && ship.fighterBays() == 0;
}

std::int32_t ShipValue(const Game& game, const ShipRecord& ship) {
  if (IsFreighter(ship)) return HullAndEnginesValue(game, ship);
  return WrapAdd(HullAndEnginesValue(game, ship), ArmamentValue(game, ship));
}

std::int32_t StarbaseValue(const BaseRecord& base) {
  std::int32_t value = kStarbaseValue;
  // Levels 2, 1, 1 and 3 add 100 + 0 + 0 + 300; with 10 defense and 5 fighters the base comes to
  // 3486 + 400 + 130 + 100 = 4116.
  for (int i = 1; i <= 4; ++i) AddTo(value, TechLevelValue(base.techLevel(i)));
  AddTo(value, WrapMul(kBaseDefenseValue, base.baseDefense()));
  AddTo(value, WrapMul(kFighterValue, base.baseFighters()));
  return value;
}

std::int32_t StoredPartsValue(const Game& game, const BaseRecord& base) {
  std::int32_t value = 0;
  // Hulls are stored by the player's slot and need translating to a hull type first; the other
  // parts are stored directly by type number.
  for (int slot = 1; slot <= kHullSlots; ++slot)
    if (base.storedHulls(slot) > 0)
      AddTo(value, WrapMul(HullValue(game, TrueHullType(game, slot)), base.storedHulls(slot)));
  for (int e = 1; e <= kEngineTypes; ++e)
    if (base.storedEngines(e) > 0) AddTo(value, WrapMul(EngineValue(game, e), base.storedEngines(e)));
  for (int b = 1; b <= kBeamTypes; ++b)
    if (base.storedBeams(b) > 0) AddTo(value, WrapMul(BeamValue(game, b), base.storedBeams(b)));
  for (int t = 1; t <= kTorpedoTypes; ++t)
    if (base.storedLaunchers(t) > 0) AddTo(value, WrapMul(LauncherValue(game, t), base.storedLaunchers(t)));
  for (int t = 1; t <= kTorpedoTypes; ++t)
    if (base.storedTorpedoes(t) > 0) AddTo(value, WrapMul(TorpedoValue(game, t), base.storedTorpedoes(t)));
  return value;
}

void AccumulateShips(const Game& game, AnalysisTotals& totals) {
  for (int id = 1; id <= kPlanets; ++id) {
    const auto& entry = game.shipTable[static_cast<std::size_t>(id)];
    if (!entry || entry->owner() != game.currentPlayer) continue;
    const ShipRecord& ship = *entry;
    if (IsFreighter(ship)) {
      AddTo(totals.freighterCount, 1);
      // A freighter with an unknown hull is still counted, but has no capacity to add.
      if (const HullSpec* hull = FindHull(game, ship.hullType()))
        AddTo(totals.freighterCapacity, hull->cargoCapacity());
      AddTo(totals.freighterScore, ShipValue(game, ship));
    } else {
      AddTo(totals.warshipCount, 1);
      AddTo(totals.warshipScore, ShipValue(game, ship));
    }
    AddCargo(ship, totals);
  }
}

void AccumulateBases(const Game& game, AnalysisTotals& totals) {
  for (int id = 1; id <= kPlanets; ++id) {
    const auto& entry = game.baseTable[static_cast<std::size_t>(id)];
    if (!entry || entry->owner() != game.currentPlayer) continue;
    AddTo(totals.baseCount, 1);
    // The planet pass adds to this score too, for bases under construction, so the score can be
    // above zero while the base count is 0.
    AddTo(totals.baseScore, StarbaseValue(*entry));
    AddTo(totals.storageScore, StoredPartsValue(game, *entry));
  }
}
