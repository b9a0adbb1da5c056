#pragma once
// The planet pass of the analysis report: counts, holdings, per-turn income
// and mining, native quality, rich planets and the planet score of the
// current player's planets.

struct AnalysisTotals;
struct Game;

void AccumulatePlanets(const Game& game, AnalysisTotals& totals);
