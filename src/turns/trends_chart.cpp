/*
 * Fills a line chart of four panels, and words its title, from one list of turns. The x values and
 * every series walk that same list in the same order, so the value at an index belongs to the turn
 * at that index.
 */
#include "turns/trends_chart.h"

#include <cstdint>

namespace {

// `figure` points to a member of AnalysisTotals, so one loop serves whichever figure the caller
// names.
ChartSeries Series(const std::vector<TurnTotals>& turns, std::string name,
                   std::int32_t AnalysisTotals::*figure, bool rightScale = false) {
  ChartSeries series{std::move(name), {}, rightScale};
  for (const TurnTotals& turn : turns) series.values.push_back(turn.totals.*figure);
  return series;
}

}  // namespace

LineChart TrendsChart(const std::vector<TurnTotals>& turns, const std::string& title) {
  LineChart chart;
  chart.title = title;
  chart.xLabel = "turn";
  for (const TurnTotals& turn : turns) chart.x.push_back(turn.turn);
  // Colonist clans and megacredits go on the right scale, apart from their panel partners;
  // warships and freighters share one scale.
  chart.panels = {
      {"Total score", {Series(turns, "total score", &AnalysisTotals::totalScore)}},
      {"Planets and colonists",
       {Series(turns, "planets", &AnalysisTotals::planetCount),
        Series(turns, "colonist clans", &AnalysisTotals::colonistClans, true)}},
      {"Income and credits",
       {Series(turns, "income per turn", &AnalysisTotals::income),
        Series(turns, "megacredits", &AnalysisTotals::megacredits, true)}},
      {"Warships and freighters",
       {Series(turns, "warships", &AnalysisTotals::warshipCount),
        Series(turns, "freighters", &AnalysisTotals::freighterCount)}},
  };
  return chart;
}

std::string TrendsTitle(int player, const std::vector<TurnTotals>& turns) {
  std::string title = "Player " + std::to_string(player);
  // Must come before front() and back(), which are undefined on an empty vector.
  if (turns.empty()) return title;
  if (turns.size() == 1) return title + ", turn " + std::to_string(turns.front().turn);
  return title + ", turns " + std::to_string(turns.front().turn) + " to " + std::to_string(turns.back().turn);
}
