#include "startup/turn_reports.h"

#include <vector>

#include "analysis/analysis_report.h"
#include "chart/line_chart.h"
#include "gamedata/file_names.h"
#include "gamedata/game.h"
#include "platform/game_files.h"
#include "platform/guarded_files.h"
#include "startup/earlier_turn.h"
#include "startup/unattended_options.h"
#include "turns/changes_report.h"
#include "turns/trends_chart.h"
#include "turns/turn_changes.h"

namespace {

// The report's lines as a file holds them.
std::string TextOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace

TurnSources FindTurnSources(const UnattendedRun& run) {
  TurnSources sources;
  if (!run.changes && !run.trends) return sources;
  sources.gameDir = CurrentDirectory();
  return sources;
}

TurnReportText ChangesReportText(const Game& game, const UnattendedRun& run,
                                 const std::optional<std::string>& entry, const TurnSources& sources) {
  if (run.since.empty() || SinceIsTurnNumber(run.since)) {
    // No turn recorded before this one.
    return {TextOf({NoEarlierTurnLine(game.genData.turnNumber())}), std::nullopt};
  }
  EarlierTurn earlier = OpenEarlierTurn(game, run.since, entry);
  if (!earlier.game) return {"", earlier.failure};
  // The folder is a game's too: the report must not land on its files.
  GuardFiles({sources.gameDir, ".", run.since}, GameFileNames());
  return {TextOf(ChangesReportLines(game, CompareTurns(*earlier.game, game))), std::nullopt};
}

TurnReportText TrendsPictureText(const Game& game, const std::optional<std::string>& /*entry*/,
                                 const TurnSources& /*sources*/) {
  std::vector<TurnTotals> turns;
  turns.push_back({game.genData.turnNumber(), ComputeAnalysisTotals(game)});
  return {ChartSvg(TrendsChart(turns, TrendsTitle(game.currentPlayer, turns))), std::nullopt};
}
