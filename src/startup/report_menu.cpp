#include "startup/report_menu.h"

#include <string>

#include "analysis/analysis_report.h"
#include "gamedata/game.h"
#include "listings/planet_listing.h"
#include "output/printer_off.h"
#include "platform/console.h"
#include "platform/printer.h"
#include "platform/text_stream.h"

namespace {

// The menu line names these bytes as "$1b $4d $1b $0f"; they are sent in this
// order all the same, on purpose: change neither.
constexpr char kInitSequence[] = "\x1B\x0F\x1B\x4D";

void ShowMenu() {
  ClearScreen();
  static const char* const lines[] = {
      "",
      "select output : ",
      "",
      "1... complete     (159 chars/line  ) ",
      "2... alternative  (159 chars/line  ) ",
      "3... short        ( 79 chars/line  ) ",
      "4... economy      ( 79 chars/line  ) ",
      "5... minerals     ( 79 chars/line  ) ",
      "6... condensed    (132 chars/line  ) ",
      "7... analysis     ( 79 chars/line  ) ",
      "8... init printer ( $1b $4d $1b $0f) ",
      "0... exit",
  };
  // The menu in one write: a write(2) a line made the menus most of a
  // session's console writes.
  std::string menu;
  for (const char* line : lines) menu.append(line).append("\r\n");
  CheckedWrite(Console(), menu);
}

int ReadReportKey() {
  for (;;) {
    Key key = ReadKey();
    if (!key.special && key.code >= '0' && key.code <= '8') return key.code - '0';
  }
}

// One raw job, so the four bytes reach the printer unchanged; a page
// printer, which has nothing to set up, gets none (printer.h).
void SendInitSequence(const Game& game) {
  TextStream printer;
  OpenPrinterStream(printer, PrintJobKind::Raw,
                    {"initialisation", game.currentPlayer, game.genData.turnNumber()});
  Write(printer, kInitSequence);
  Close(printer);
}

}  // namespace

void InitPrinter(const Game& game) {
  SendInitSequence(game);
  if (PrinterWorkedOrProceed()) return;
  // A second failure stays pending and ends the program at the next menu line.
  SendInitSequence(game);
}

void ReportMenu(Game& game) {
  for (;;) {
    ShowMenu();
    int report = ReadReportKey();
    if (report == 0) return;
    if (report <= 6)
      PlanetListing(game, static_cast<Layout>(report));
    else if (report == 7)
      AnalysisReport(game);
    else
      InitPrinter(game);
  }
}
