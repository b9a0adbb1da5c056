#pragma once
// The ship and starbase passes of the analysis report: count and value the
// current player's ships and starbases and add what the ships carry. Run
// after AccumulatePlanets, adding to the same totals.

struct AnalysisTotals;
struct Game;

void AccumulateShips(const Game& game, AnalysisTotals& totals);
void AccumulateBases(const Game& game, AnalysisTotals& totals);
