/*
 * Writes headings and rows to a sink, and on the screen splits them into pages by counting the
 * screen rows each line takes. StartPage measures the window and resets the count, Show adds to
 * it, and WriteRow checks it before each row.
 */
#include "output/paged_sheet.h"

#include "output/output_device.h"
#include "output/page_prompts.h"
#include "platform/console.h"
#include "platform/text_stream.h"
#include "terminal/screen_rows.h"

namespace {

struct Pages {
  ReportSink& sink;
  const std::vector<std::string>& headings;
  WindowSize window{};
  int rowsOnPage = 0;
  bool pageHasRow = false;
  bool onScreen() const { return sink.device == OutputDevice::Screen; }
};

void Show(Pages& pages, const std::string& line) {
  WriteLine(pages.sink.stream, line);
  if (pages.onScreen()) pages.rowsOnPage += ScreenRowsOfLine(line, pages.window);
}

void StartPage(Pages& pages) {
  if (pages.onScreen()) {
    ClearScreen();
    pages.window = ConsoleWindowSize();
    pages.rowsOnPage = 0;
    pages.pageHasRow = false;
  }
  for (const std::string& heading : pages.headings) Show(pages, heading);
}

// Writes `line`, on a new page when it does not fit with the prompt below it
// on the screen's page; false when the user quit there.
bool WriteRow(Pages& pages, const std::string& line) {
  if (pages.onScreen()) {
    // The extra row is for the cursor after the prompt's line end. With 24 window rows, a one-row
    // prompt and two one-row headings, 20 one-row lines fit: the next gives 22 + 1 + 2 > 24.
    int promptRows = ScreenRowsOfLine(kPagePrompt, pages.window) + 1;
    int rows = ScreenRowsOfLine(line, pages.window);
    // A page without a row takes one of any height; otherwise a row taller than the window would
    // leave a page of headings alone.
    if (pages.pageHasRow && pages.rowsOnPage + rows + promptRows > pages.window.rows) {
      WriteLine(Console(), kPagePrompt);
      Key key = ReadKey();
      if (!key.special && key.code == 'q') return false;
      StartPage(pages);
    }
    pages.pageHasRow = true;
  }
  Show(pages, line);
  return true;
}

}  // namespace

void WritePagedSheet(ReportSink& sink, const std::vector<std::string>& headings,
                     const std::vector<std::string>& rows) {
  Pages pages{sink, headings};
  StartPage(pages);
  bool quit = false;
  for (const std::string& row : rows) {
    if (!WriteRow(pages, row)) {
      quit = true;
      break;
    }
  }
  // A reader who quit has just answered a prompt and gets no second one.
  if (!quit && pages.onScreen()) {
    WriteLine(Console(), kClosingPrompt);
    ReadKey();
  }
  WriteLine(sink.stream);
  Close(sink.stream);
}
