#include "startup/turn_reports.h"

#include <vector>

#include "analysis/analysis_report.h"
#include "chart/line_chart.h"
#include "gamedata/game.h"
#include "platform/io_result.h"
#include "platform/printer.h"
#include "platform/text_stream.h"
#include "startup/earlier_turn.h"
#include "startup/unattended_options.h"
#include "turns/changes_report.h"
#include "turns/trends_chart.h"
#include "turns/turn_changes.h"

namespace {

// Opens the report's output: the named file, or a print job of text.
int OpenOutput(TextStream& stream, const Game& game, bool printer, const std::string& fileName) {
  if (printer)
    OpenPrinterStream(stream, PrintJobKind::Text, {"changes", game.currentPlayer, game.genData.turnNumber()});
  else
    CreateTextFile(stream, fileName);
  return TakeIoResult();
}

TurnReportResult WriteLines(const Game& game, const std::vector<std::string>& lines, bool printer,
                            const std::string& fileName) {
  TurnReportResult result;
  TextStream stream;
  if ((result.ioError = OpenOutput(stream, game, printer, fileName)) != 0) return result;
  result.created = true;
  for (const std::string& line : lines) WriteLine(stream, line);
  Close(stream);
  result.ioError = TakeIoResult();
  return result;
}

}  // namespace

TurnReportResult MakeChangesReport(const Game& game, const UnattendedRun& run, const std::string& fileName,
                                   const std::optional<std::string>& entry) {
  if (run.since.empty() || SinceIsTurnNumber(run.since)) {
    // No turn recorded before this one.
    return WriteLines(game, {NoEarlierTurnLine(game.genData.turnNumber())}, run.printer, fileName);
  }
  EarlierTurn earlier = OpenEarlierTurn(game, run.since, entry);
  if (!earlier.game) return {earlier.failure, 0};
  const TurnChanges changes = CompareTurns(*earlier.game, game);
  return WriteLines(game, ChangesReportLines(game, changes), run.printer, fileName);
}

TurnReportResult MakeTrendsPicture(const Game& game, const std::string& fileName,
                                   const std::optional<std::string>& /*entry*/) {
  std::vector<TurnTotals> turns;
  turns.push_back({game.genData.turnNumber(), ComputeAnalysisTotals(game)});
  const std::string svg = ChartSvg(TrendsChart(turns, TrendsTitle(game.currentPlayer, turns)));
  TurnReportResult result;
  TextStream stream;
  if ((result.ioError = OpenOutput(stream, game, false, fileName)) != 0) return result;
  result.created = true;
  Write(stream, svg);
  Close(stream);
  result.ioError = TakeIoResult();
  return result;
}
