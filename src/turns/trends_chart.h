#pragma once
// The trends picture: the empire's figures of each recorded turn against the
// turn number, from the analysis page's own totals.

#include <string>
#include <vector>

#include "analysis/analysis_totals.h"
#include "chart/line_chart.h"

// One turn's analysis page.
struct TurnTotals {
  int turn = 0;
  AnalysisTotals totals;
};

// Total score; planets and colonist clans; income and megacredits; warships
// and freighters: four panels over `turns`, which are in ascending order.
LineChart TrendsChart(const std::vector<TurnTotals>& turns, const std::string& title);

// "Player 2, turns 1 to 10" (or "turn 4" for one), the chart's usual title.
std::string TrendsTitle(int player, const std::vector<TurnTotals>& turns);
