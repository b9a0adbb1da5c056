#pragma once
// The filters of the planet listings.

#include <cstdint>

struct PlanetRecord;

// Filter codes: 0 none; 1..5 mined fuel, tritanium, duranium, molybdenum, the
// three minerals; +16 the same in the ground, +32 mined and in the ground;
// 6 supplies, 7 megacredits, 8 both; 127 scanned planets only.
constexpr int kNoFilter = 0;
constexpr int kScannedOnly = 127;
constexpr int kInGround = 16;
constexpr int kMinedAndInGround = 32;

// Whether `planet` is listed under `filterCode` with the threshold `minimum`,
// in the own-planets section (`scanned` false) or among the scanned planets.
bool PassesFilter(const PlanetRecord& planet, int filterCode, std::int16_t minimum, bool scanned);
