#pragma once
// The filters of the planet listings.

#include <cstdint>

struct PlanetRecord;

// Filter codes: the filter menu's digit, except 127 for its "9".
constexpr int kNoFilter = 0;
// 1..5 test the mined fuel, tritanium, duranium, molybdenum, or the three
// minerals without fuel; adding kInGround tests the amounts in the ground
// instead, adding kMinedAndInGround both.
constexpr int kFuelFilter = 1;
constexpr int kAllMineralsFilter = 5;
constexpr int kInGround = 16;
constexpr int kMinedAndInGround = 32;
// The supplies and money filters pass every scanned planet.
constexpr int kSuppliesFilter = 6;
constexpr int kMegacreditsFilter = 7;
constexpr int kMegacreditsAndSuppliesFilter = 8;
constexpr int kScannedOnly = 127;

// Whether `filterCode` is one of the menu's mineral filters 1..5, which ask
// for mined, in ground or all.
constexpr bool IsMineralFilter(int filterCode) {
  return filterCode >= kFuelFilter && filterCode <= kAllMineralsFilter;
}

// Whether `planet` is listed under `filterCode` with the threshold `minimum`,
// in the own-planets section (`scanned` false) or among the scanned planets.
bool PassesFilter(const PlanetRecord& planet, int filterCode, std::int16_t minimum, bool scanned);

// Whose planets a listing of an unattended run shows, beyond the filter:
// every planet, the player's own (no scanned section then), those of other
// players, the unowned ones, or those of one player.
enum class OwnerKind { Any, Own, Foreign, Unowned, Player };
struct OwnerChoice {
  OwnerKind kind = OwnerKind::Any;
  int player = 0;  // for OwnerKind::Player
};

// Whether `planet` is one of the planets `choice` lets through for the
// player `currentPlayer`.
bool PassesOwner(const PlanetRecord& planet, const OwnerChoice& choice, int currentPlayer);
