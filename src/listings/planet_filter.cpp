/*
 * Decides whether a planet belongs in a listing, by two independent tests: PassesFilter compares
 * an amount with a minimum, and PassesOwner compares the owner with a choice. Both only read the
 * record, so a caller may apply them in either order.
 */
#include "listings/planet_filter.h"

#include "economy/wrapping_integers.h"
#include "gamedata/player_layouts.h"

namespace {

std::int32_t MineralAmount(const PlanetRecord& p, int mineralCode, bool mined, bool ground) {
  auto amount = [&](int k) {
    std::int32_t value = 0;
    if (mined) value = WrapAdd(value, p.mined(k));
    if (ground) value = WrapAdd(value, p.ground(k));
    return value;
  };
  // Fuel is left out of this sum.
  if (mineralCode == kAllMineralsFilter)
    return WrapAdd(WrapAdd(amount(kTritanium), amount(kDuranium)), amount(kMolybdenum));
  return amount(mineralCode - kFuelFilter);  // codes 1..4: kFuel .. kMolybdenum
}

}  // namespace

bool PassesFilter(const PlanetRecord& planet, int filterCode, std::int16_t minimum, bool scanned) {
  const std::int32_t threshold = minimum;
  // These codes must be handled before the remainder is taken below, where they would match no
  // mineral: 127 % 16 is 15.
  switch (filterCode) {
    case kNoFilter: return true;
    case kScannedOnly: return scanned;
    case kSuppliesFilter: return scanned || planet.supplies() >= threshold;
    case kMegacreditsFilter: return scanned || planet.megacredits() >= threshold;
    case kMegacreditsAndSuppliesFilter:
      return scanned || WrapAdd(planet.megacredits(), planet.supplies()) >= threshold;
    default: break;
  }
  // Code 37 gives mineral code 5 with both flags set; 21 gives 5 with ground only.
  int mineralCode = filterCode % kInGround;
  if (!IsMineralFilter(mineralCode)) return false;
  bool ground = filterCode >= kInGround;
  bool mined = filterCode < kInGround || filterCode >= kMinedAndInGround;
  return MineralAmount(planet, mineralCode, mined, ground) >= threshold;
}

bool PassesOwner(const PlanetRecord& planet, const OwnerChoice& choice, int currentPlayer) {
  switch (choice.kind) {
    case OwnerKind::Any: return true;
    case OwnerKind::Own: return planet.owner() == currentPlayer;
    case OwnerKind::Foreign: return planet.owner() != currentPlayer && planet.owner() != 0;
    case OwnerKind::Unowned: return planet.owner() == 0;
    case OwnerKind::Player: return planet.owner() == choice.player;
  }
  // Reached only by a kind outside the enumerators.
  return true;
}
