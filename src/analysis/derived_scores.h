#pragma once
// The figures of the analysis page derived from the passes' totals.

#include <cstdint>

struct AnalysisTotals;

// Sets totalScore, usedScore and growth. Fuel does not count toward the total
// score; each unit of the three building minerals counts three points.
void DeriveScores(AnalysisTotals& totals);

// part x 100 / totalScore, halves to even (efficiency, growth percentage);
// 0 when totalScore is 0.
std::int32_t ScorePercentage(std::int32_t part, std::int32_t totalScore);

// A total per own planet, div planetCount; 0 for a player without planets.
std::int32_t PerPlanet(std::int32_t total, const AnalysisTotals& totals);

// The average density of the planets rich in mineral k (kFuel .. kMolybdenum),
// with 1 in place of a count of 0.
std::int32_t DensityAverage(const AnalysisTotals& totals, int k);
