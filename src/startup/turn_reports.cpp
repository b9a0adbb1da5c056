#include "startup/turn_reports.h"

#include <algorithm>
#include <memory>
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
#include "turns/history_table.h"
#include "turns/trends_chart.h"
#include "turns/turn_changes.h"

namespace {

// The report's lines as a file holds them.
std::string TextOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A recorded turn's failure is told by its number, not by its folder.
std::optional<RunFailure> AsRecordedTurn(std::optional<RunFailure> failure, int turn) {
  if (failure) failure->what = "recorded turn " + std::to_string(turn);
  return failure;
}

// The recorded turn that --since names, or the latest before the current one.
std::optional<RecordedTurn> EarlierRecordedTurn(const std::string& since, int current,
                                                const TurnSources& sources) {
  const auto& turns = sources.turns;
  if (!since.empty()) {
    const int wanted = std::stoi(since);
    auto found = std::ranges::find(turns, wanted, &RecordedTurn::turn);
    if (found == turns.end()) return std::nullopt;
    return *found;
  }
  return LatestTurnBefore(turns, current);
}

// Why --since TURN names no recorded turn.
RunFailure NotRecorded(const std::string& since, int player, const TurnSources& sources) {
  const std::string what = "turn " + std::to_string(std::stoi(since));
  if (!sources.historyKept) return {Failure::MissingInput, what, "the history is off: no turn is recorded"};
  std::string why = "not recorded for player " + std::to_string(player);
  if (sources.turns.empty()) return {Failure::MissingInput, what, why + " (no turn is)"};
  why += " (recorded: ";
  for (std::size_t i = 0; i < sources.turns.size(); ++i) {
    if (i > 0) why += ", ";
    why += std::to_string(sources.turns[i].turn);
  }
  return {Failure::MissingInput, what, why + ")"};
}

// A --since turn must come before the one open: the same or a later turn
// would be shown as if it were the earlier one.
std::optional<RunFailure> NotEarlier(std::string what, const std::string& why, int earlier, int current) {
  if (earlier < current) return std::nullopt;
  return RunFailure{Failure::Usage, std::move(what),
                    why + "not earlier than the current turn " + std::to_string(current)};
}

// A turn of the reports over turns: the game open now, or a kept one loaded.
struct OpenTurn {
  int turn = 0;
  const Game* game = nullptr;
  std::unique_ptr<Game> loaded;  // a kept turn's, which `game` points to
};

// The game open now (recorded or not: it is the one the run sees) and every
// kept turn that opens to `entry`, ascending; a kept turn that does not is
// left out of `what` with a warning line.
std::vector<OpenTurn> OpenTurns(const Game& game, const std::optional<std::string>& entry,
                                const TurnSources& sources, const std::string& what) {
  const int current = game.genData.turnNumber();
  std::vector<OpenTurn> turns;
  turns.push_back({current, &game, nullptr});
  for (const RecordedTurn& kept : sources.turns) {
    if (kept.turn == current) continue;
    EarlierTurn turn = OpenEarlierTurn(game, kept.folder, entry);
    if (!turn.game) {
      ReportWarning("recorded turn " + std::to_string(kept.turn),
                    "left out of " + what + ": " + turn.failure->why);
      continue;
    }
    const Game* loaded = turn.game.get();
    turns.push_back({kept.turn, loaded, std::move(turn.game)});
  }
  std::ranges::sort(turns, {}, &OpenTurn::turn);
  return turns;
}

std::string FormatExtension(DataFormat format) { return format == DataFormat::Csv ? "csv" : "json"; }

}  // namespace

TurnSources FindTurnSources(const UnattendedRun& run, const HistoryPlace& history, int player) {
  TurnSources sources;
  if (!run.changes && !run.trends && run.exportFolder.empty()) return sources;
  sources.gameDir = CurrentDirectory();
  sources.historyKept = !history.root.empty();
  sources.turns = RecordedTurnsOfCurrentGame(history, player);
  return sources;
}

TurnReportText ChangesReportText(const Game& game, const UnattendedRun& run,
                                 const std::optional<std::string>& entry, const TurnSources& sources) {
  const int current = game.genData.turnNumber();
  if (!run.since.empty() && !SinceIsTurnNumber(run.since)) {
    EarlierTurn earlier = OpenEarlierTurn(game, run.since, entry);
    if (!earlier.game) return {"", earlier.failure};
    const int turn = earlier.game->genData.turnNumber();
    if (auto later = NotEarlier(run.since, "holds turn " + std::to_string(turn) + ", ", turn, current))
      return {"", later};
    // The folder is a game's too: the report must not land on its files.
    GuardFiles({sources.gameDir, ".", run.since}, GameFileNames());
    return {TextOf(ChangesReportLines(game, CompareTurns(*earlier.game, game))), std::nullopt};
  }
  if (!run.since.empty()) {
    const int wanted = std::stoi(run.since);
    if (auto later = NotEarlier("turn " + std::to_string(wanted), "", wanted, current)) return {"", later};
  }
  const std::optional<RecordedTurn> kept = EarlierRecordedTurn(run.since, current, sources);
  if (!kept && !run.since.empty()) return {"", NotRecorded(run.since, game.currentPlayer, sources)};
  if (!kept) return {TextOf({NoEarlierTurnLine(current, sources.historyKept)}), std::nullopt};
  EarlierTurn earlier = OpenEarlierTurn(game, kept->folder, entry);
  if (!earlier.game) return {"", AsRecordedTurn(earlier.failure, kept->turn)};
  return {TextOf(ChangesReportLines(game, CompareTurns(*earlier.game, game))), std::nullopt};
}

TurnReportText TrendsPictureText(const Game& game, const std::optional<std::string>& entry,
                                 const TurnSources& sources) {
  const std::vector<OpenTurn> open = OpenTurns(game, entry, sources, "the picture");
  std::vector<TurnTotals> turns;
  turns.reserve(open.size());
  for (const OpenTurn& turn : open) turns.push_back({turn.turn, ComputeAnalysisTotals(*turn.game)});
  return {ChartSvg(TrendsChart(turns, TrendsTitle(game.currentPlayer, turns))), std::nullopt};
}

ExportFailure WriteHistoryExport(const Game& game, const std::string& folder, DataFormat format,
                                 ReportEncoding encoding, const std::optional<std::string>& entry,
                                 const TurnSources& sources) {
  const std::vector<OpenTurn> open = OpenTurns(game, entry, sources, "history." + FormatExtension(format));
  std::vector<const Game*> turns;
  turns.reserve(open.size());
  for (const OpenTurn& turn : open) turns.push_back(turn.game);
  return WriteDataFile(HistoryTable(turns), folder, "history", format, encoding);
}
