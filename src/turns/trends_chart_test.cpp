/*
 * Checks that each chart series carries the figure its name promises, and how the title words
 * several turns or one. ThreeTurns gives every figure its own starting value, so a series reading
 * the wrong member shows up.
 */
#include "turns/trends_chart.h"

#include <gtest/gtest.h>

namespace {

std::vector<TurnTotals> ThreeTurns() {
  std::vector<TurnTotals> turns(3);
  for (int i = 0; i < 3; ++i) {
    AnalysisTotals& t = turns[static_cast<std::size_t>(i)].totals;
    // Turns 4, 6 and 8: the gaps show that x holds the turn numbers, not the positions.
    turns[static_cast<std::size_t>(i)].turn = 4 + 2 * i;
    t.totalScore = 1000 + i;
    t.planetCount = 10 + i;
    t.colonistClans = 20000 + i;
    t.income = 300 + i;
    t.megacredits = 5000 + i;
    t.warshipCount = 6 + i;
    t.freighterCount = 2 + i;
  }
  return turns;
}

TEST(TrendsChart, EachPanelFollowsItsFigures) {
  const LineChart chart = TrendsChart(ThreeTurns(), "t");
  EXPECT_EQ(chart.x, (std::vector<std::int64_t>{4, 6, 8}));
  struct Expected {
    std::size_t panel, series;
    const char* name;
    std::int64_t first;
    bool right;
  };
  const Expected expected[] = {
      {0, 0, "total score", 1000, false},    {1, 0, "planets", 10, false},
      {1, 1, "colonist clans", 20000, true}, {2, 0, "income per turn", 300, false},
      {2, 1, "megacredits", 5000, true},     {3, 0, "warships", 6, false},
      {3, 1, "freighters", 2, false},
  };
  // ASSERT, because the loop below indexes the panels.
  ASSERT_EQ(chart.panels.size(), 4u);
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    const ChartSeries& series = chart.panels[e.panel].series[e.series];
    EXPECT_EQ(series.name, e.name);
    // Each figure grows by one a turn, so the first value fixes the other two.
    EXPECT_EQ(series.values, (std::vector<std::int64_t>{e.first, e.first + 1, e.first + 2}));
    EXPECT_EQ(series.rightScale, e.right);
  }
}

TEST(TrendsChart, TitleNamesThePlayerAndTheTurns) {
  std::vector<TurnTotals> turns = ThreeTurns();
  EXPECT_EQ(TrendsTitle(2, turns), "Player 2, turns 4 to 8");
  // Keeps the first entry, turn 4.
  turns.resize(1);
  EXPECT_EQ(TrendsTitle(11, turns), "Player 11, turn 4");
}

}  // namespace
