#pragma once
// A printable sheet in the listings' style: two heading lines (the first with
// the turn), the player's own rows, a totals line, then a caption and the
// foreign rows. Written whole to a file or the printer, and in pages to the
// screen, the headings at the top of every page, as the listings page.

#include <string>
#include <vector>

struct ReportSink;

struct FleetSheet {
  std::string headings[2];
  std::vector<std::string> ownRows;
  std::string totals;
  std::string foreignCaption;  // "Foreign ships :"
  std::vector<std::string> foreignRows;
};

// Writes the sheet into `sink` (lines end in CR LF), then an empty line, and
// closes the sink. Writes are unchecked: the caller takes the result. On
// the screen, "q" at a page prompt ends the sheet.
void WriteFleetSheet(ReportSink& sink, const FleetSheet& sheet);
