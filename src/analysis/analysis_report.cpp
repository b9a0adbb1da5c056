#include "analysis/analysis_report.h"

#include <string>

#include "analysis/analysis_page.h"
#include "analysis/analysis_totals.h"
#include "analysis/derived_scores.h"
#include "analysis/fleet_pass.h"
#include "analysis/planet_pass.h"
#include "analysis/report_io.h"
#include "gamedata/game.h"
#include "output/wait_key.h"
#include "output/yes_no.h"
#include "platform/io_result.h"
#include "platform/printer.h"
#include "platform/text_stream.h"

namespace {
// The report keeps fewer characters of the name than the listings do.
constexpr std::size_t kFileNameLength = 30;
}  // namespace

AnalysisTotals ComputeAnalysisTotals(const Game& game) {
  AnalysisTotals totals;
  AccumulatePlanets(game, totals);
  AccumulateShips(game, totals);
  AccumulateBases(game, totals);
  DeriveScores(totals);
  return totals;
}

void OpenAnalysisPrintJob(TextStream& page, const Game& game) {
  OpenPrinterStream(page, PrintJobKind::Text, {"analysis", game.currentPlayer, game.genData.turnNumber()});
}

void WriteAnalysisReport(ReportIo& io, TextStream& output, const Game& game) {
  AnalysisTotals totals = ComputeAnalysisTotals(game);
  WriteAnalysis(io, output, game.genData.turnNumber(), totals);
}

void AnalysisReport(Game& game) {
  ReportIo io;
  ReportWriteLine(io, Console());
  ReportWrite(io, Console(), "Select output : (P)rinter, (F)ile or (S)creen :");
  const char choice = ReadChoiceKey("PFS");
  ReportWriteLine(io, Console());

  // "P" and "F": the page's own stream, a print job or the named file.
  TextStream page;
  TextStream* output = &Console();
  if (choice == 'P') {
    OpenAnalysisPrintJob(page, game);
    output = &page;
  }
  if (choice == 'F') {
    ReportWrite(io, Console(), "Name:");
    std::string name = ReportReadLine(io, kFileNameLength);
    ReportCreateFile(io, page, name);
    output = &page;
  }

  ReportWriteLine(io, Console());
  WriteAnalysisReport(io, *output, game);

  if (choice == 'S') WaitKey();
  // The printer gets the page as one job; a file that could not be created
  // has nothing to close.
  if (page.kind != StreamKind::Closed) ReportClose(io, page);

  if (io.failed) {
    WriteLine(Console(), "i/o problem !");
    // The menu clears the screen next: the line must be read first. A line
    // the console could not show leaves nothing to read; its error ends the
    // program at the menu's first write, as before.
    if (PendingIoError() == 0) WaitKeyAtTerminal();
  }
}
