/*
 * Checks the derived figures on hand-filled totals, without running a pass, so the expected
 * numbers follow from the fields set in each test alone.
 */
#include "analysis/derived_scores.h"

#include <gtest/gtest.h>

#include "analysis/analysis_totals.h"

namespace {

TEST(DerivedScores, TotalUsedAndGrowth) {
  // Each score field fills its own decimal digit, so the sum 7654321 shows which term is missing
  // or counted twice; the minerals add 3 x 111 = 333.
  AnalysisTotals t;
  t.storageScore = 1;
  t.warshipScore = 20;
  t.freighterScore = 300;
  t.baseScore = 4000;
  t.planetScore = 50000;
  t.supplies = 600000;
  t.megacredits = 7000000;
  t.mined = {90000000, 1, 10, 100};  // fuel does not count
  t.production = {5000, 1, 2, 3};    // nor does its production
  t.factories = 40;
  t.income = 500;
  DeriveScores(t);
  EXPECT_EQ(t.totalScore, 7654321 + 333);
  EXPECT_EQ(t.usedScore, 54320);
  EXPECT_EQ(t.growth, 18 + 40 + 500);
}

TEST(DerivedScores, HugeTotalsWrapAround) {
  AnalysisTotals t;
  // One step past the largest 32-bit value must land on the smallest, which is written as a
  // subtraction because 2147483648 does not fit an int.
  t.megacredits = 2147483647;
  t.supplies = 1;
  DeriveScores(t);
  EXPECT_EQ(t.totalScore, -2147483647 - 1);
}

struct PercentageCase {
  std::int32_t part, total, percent;
};

TEST(DerivedScores, PercentageRoundsHalvesToEven) {
  const PercentageCase cases[] = {
      {1, 8, 12},                                                  // 12.5
      {3, 8, 38},                                                  // 37.5
      {5, 8, 62},                                                  // 62.5
      {1, 3, 33},        {2, 3, 67}, {-7, 100, -7}, {-1, 8, -12},  // -12.5
      {9978, 13936, 72}, {5, 0, 0},                                // no total: shown as 0
      {0, 0, 0},
  };
  for (const PercentageCase& c : cases)
    EXPECT_EQ(ScorePercentage(c.part, c.total), c.percent) << c.part << " of " << c.total;
}

}  // namespace
