#pragma once
// The ship and starbase passes of the analysis report: count and value the
// current player's ships and starbases and add what the ships carry. Run
// after AccumulatePlanets, adding to the same totals.

#include <cstdint>

struct AnalysisTotals;
struct BaseRecord;
struct Game;
struct ShipRecord;

void AccumulateShips(const Game& game, AnalysisTotals& totals);
void AccumulateBases(const Game& game, AnalysisTotals& totals);

// A ship without beams, launchers and fighter bays.
bool IsFreighter(const ShipRecord& ship);

// What one own ship adds to the freighter or the warship score.
std::int32_t ShipValue(const Game& game, const ShipRecord& ship);

// What one own starbase adds to the base score: the base, its technology,
// defense and fighters.
std::int32_t StarbaseValue(const BaseRecord& base);

// What the parts stored at one own starbase add to the storage score; its
// hulls are the current player's hull slots.
std::int32_t StoredPartsValue(const Game& game, const BaseRecord& base);
