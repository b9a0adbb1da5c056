#include "analysis/analysis_report.h"

#include <string>

#include "analysis/analysis_page.h"
#include "analysis/analysis_totals.h"
#include "analysis/derived_scores.h"
#include "analysis/fleet_pass.h"
#include "analysis/planet_pass.h"
#include "analysis/report_io.h"
#include "gamedata/game.h"
#include "output/printer_port.h"
#include "output/wait_key.h"
#include "output/yes_no.h"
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

void AnalysisReport(Game& game) {
  ReportIo io;
  ReportWriteLine(io, Console());
  ReportWrite(io, Console(), "Select output : (P)rinter, (F)ile or (S)creen :");
  const char choice = ReadChoiceKey("PFS");
  ReportWriteLine(io, Console());

  TextStream file;
  TextStream* output = &Console();
  TextStream& printer = PrinterPort();
  const bool printerWasRaw = printer.rawPrinter;
  if (choice == 'P') {
    // The page is text for the print service; the initialisation sequence
    // that shares printerPort goes raw.
    printer.rawPrinter = false;
    output = &printer;
  }
  if (choice == 'F') {
    ReportWrite(io, Console(), "Name:");
    std::string name = ReportReadLine(io, kFileNameLength);
    ReportCreateFile(io, file, name);
    output = &file;
  }

  AnalysisTotals totals = ComputeAnalysisTotals(game);

  ReportWriteLine(io, Console());
  WriteAnalysis(io, *output, game.genData.turnNumber(), totals);

  if (choice == 'S') WaitKey();
  if (choice == 'P') {
    // The page goes to the printer as one job; printerPort itself stays open.
    ReportFlush(io, printer);
    printer.rawPrinter = printerWasRaw;
  }
  if (choice == 'F' && file.kind == StreamKind::File) ReportClose(io, file);

  if (io.failed) {
    WriteLine(Console(), "i/o problem !");
    // The menu clears the screen next: the line must be read first.
    WaitKeyAtTerminal();
  }
}
