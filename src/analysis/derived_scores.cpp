/*
 * Turns the sums gathered by the planet, ship and starbase passes into the closing figures of the
 * report. DeriveScores reads those sums and overwrites its three results, so it must run after the
 * passes; the other functions only read and return a value, each with its own answer to a zero
 * divisor.
 */
#include "analysis/derived_scores.h"

#include "analysis/analysis_totals.h"
#include "economy/numeric_rules.h"
#include "economy/wrapping_integers.h"
#include "gamedata/player_layouts.h"

void DeriveScores(AnalysisTotals& totals) {
  std::int32_t total = 0;
  for (std::int32_t score : {totals.storageScore, totals.warshipScore, totals.freighterScore,
                             totals.baseScore, totals.planetScore, totals.supplies, totals.megacredits})
    AddTo(total, score);
  for (int k : {kTritanium, kDuranium, kMolybdenum}) AddTo(total, WrapMul(3, totals.mined[k]));
  totals.totalScore = total;

  std::int32_t used = 0;
  for (std::int32_t score :
       {totals.baseScore, totals.planetScore, totals.warshipScore, totals.freighterScore})
    AddTo(used, score);
  totals.usedScore = used;

  std::int32_t minerals = 0;
  for (int k : {kTritanium, kDuranium, kMolybdenum}) AddTo(minerals, totals.production[k]);
  totals.growth = WrapAdd(WrapAdd(WrapMul(3, minerals), totals.factories), totals.income);
}

std::int32_t ScorePercentage(std::int32_t part, std::int32_t totalScore) {
  if (totalScore == 0) return 0;
  // 3 of 8 gives 300 / 8 = 37.5 and becomes 38, while 1 of 8 gives 12.5 and becomes 12.
  return RoundHalfEven(static_cast<Extended>(WrapMul(part, 100)) / static_cast<Extended>(totalScore));
}

std::int32_t PerPlanet(std::int32_t total, const AnalysisTotals& totals) {
  // Integer division drops the fraction: 7 over 2 planets gives 3.
  return totals.planetCount == 0 ? 0 : total / totals.planetCount;
}

std::int32_t DensityAverage(const AnalysisTotals& totals, int k) {
  const auto index = static_cast<std::size_t>(k);
  // The planet pass adds a density only together with a count, so without rich planets the sum is
  // 0 and so is the average.
  std::int32_t count = totals.richPlanetCount[index] == 0 ? 1 : totals.richPlanetCount[index];
  // A count is never negative, so the quotient cannot overflow.
  return totals.densitySum[index] / count;
}
