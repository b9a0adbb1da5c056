#include "listings/planet_listing.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "gamedata/game.h"
#include "listings/listing_header.h"
#include "listings/listing_row.h"
#include "listings/minimum_amount.h"
#include "listings/planet_filter.h"
#include "output/output_device.h"
#include "output/page_prompts.h"
#include "output/yes_no.h"
#include "platform/console.h"
#include "platform/io_result.h"
#include "platform/text_stream.h"

namespace {

// The filter menu's key (0..9).
int AskFilterKey() {
  static const char* const menu[] = {
      "select filter :",
      "1..Fuel",
      "2..Tritanium",
      "3..Duranium",
      "4..Molybdenium",
      "5..all minerals (T/D/M)",
      "6..supplies",
      "7..megacredits",
      "8..megacredits+supplies",
      "9..scanned planets only",
      "0..no filter",
  };
  std::string lines;  // in one write, as the report menu
  for (const char* line : menu) lines.append(line).append("\r\n");
  CheckedWrite(Console(), lines);
  int digit = ReadChoiceKey("0123456789") - '0';
  CheckedWriteLine(Console());
  return digit;
}

ListingChoices AskListingChoices() {
  ListingChoices choices;
  CheckedWriteLine(Console(), "Show all planets (y/n) ?");
  if (AskYesNo()) return choices;
  int filterKey = AskFilterKey();
  choices.filterCode = FilterCodeOfKeys(filterKey, 'M');
  if (choices.filterCode == kNoFilter || choices.filterCode == kScannedOnly) return choices;
  CheckedWrite(Console(), "minimum amount :");
  choices.minimumAmount = ReadMinimumAmount();
  if (IsMineralFilter(choices.filterCode)) {
    WriteLine(Console(), "mined (m), in ground (g) or all (a) ?");
    choices.filterCode = FilterCodeOfKeys(filterKey, ReadChoiceKey("MGA"));
  }
  return choices;
}

struct Listing {
  Game& game;
  Layout layout;
  ReportSink& sink;
  int filterCode = kNoFilter;
  std::int16_t minimumAmount = 0;
  OwnerChoice owner{};
  // On the screen a page holds what fits in the window once long lines wrap:
  // the window as it was when the page began, the rows its text takes so
  // far, and whether a planet's row is on it yet.
  WindowSize window{};
  int rowsOnPage = 0;
  bool pageHasRow = false;
  TextStream measured{};  // a screen line built before it is written, to count its rows
  bool onScreen() const { return sink.device == OutputDevice::Screen; }
};

// Whether `rows` more rows fit on the page with the page prompt below them
// and the row the cursor takes after it. A page takes at least one planet's
// row, however small the window.
bool Fits(const Listing& listing, int rows) {
  int promptRows = ScreenRowsOfLine(kPagePrompt, listing.window) + 1;
  return !listing.pageHasRow || listing.rowsOnPage + rows + promptRows <= listing.window.rows;
}

// Writes the header's lines on the screen's page, each a write of its own as
// the header writes them, and counts their rows.
void ShowHeaderOnPage(Listing& listing, std::string_view text) {
  while (!text.empty()) {
    std::size_t end = text.find("\r\n");
    std::string_view line = text.substr(0, end == std::string_view::npos ? end : end + 2);
    CheckedWrite(listing.sink.stream, line);
    listing.rowsOnPage += ScreenRowsOfLine(line, listing.window);
    text.remove_prefix(line.size());
  }
}

// Writes a planet's row, one line of game text, on the screen's page.
void ShowRowOnPage(Listing& listing, std::string_view row) {
  CheckedWrite(listing.sink.stream, row);
  listing.rowsOnPage += ScreenRowsOfLine(row, listing.window);
  listing.pageHasRow = true;
}

// The header at the top of the listing and of every page; on the screen the
// window's size is read again first, so a window made smaller or larger
// meanwhile gets pages of its new size.
void StartPage(Listing& listing) {
  if (!listing.onScreen()) {
    WriteListingHeader(listing.sink.stream, listing.game, listing.layout);
    return;
  }
  // The page goes out in one write when its prompt is shown: a write a row
  // woke the terminal's reader for each (docs/performance.md).
  ConsoleHold();
  listing.window = ConsoleWindowSize();
  listing.rowsOnPage = 0;
  listing.pageHasRow = false;
  OpenMemoryStream(listing.measured);
  WriteListingHeader(listing.measured, listing.game, listing.layout);
  ShowHeaderOnPage(listing, listing.measured.buffer);
}

// Writes the page held back since StartPage; a failure ends the program, as
// it would have at the row that failed.
void ShowHeldPage() {
  ConsoleRelease();
  CheckIo();
}

// Shows the page prompt; false when the user quits with "q" (a capital Q
// or a special key turns the page like any other key).
bool NextPage() {
  WriteLine(Console(), kPagePrompt);
  ShowHeldPage();
  Key key = ReadKey();
  return key.special || key.code != 'q';
}

// Writes the row of planet `id`, on a new page when it does not fit on this
// one; false when the user quit at the page prompt before it.
bool WritePlanetRow(Listing& listing, int id, bool scanned) {
  if (!listing.onScreen()) {
    WriteListingRow(listing.sink.stream, listing.game, listing.layout, id, scanned);
    return true;
  }
  OpenMemoryStream(listing.measured);
  WriteListingRow(listing.measured, listing.game, listing.layout, id, scanned);
  std::string row = std::move(listing.measured.buffer);
  if (!Fits(listing, ScreenRowsOfLine(row, listing.window))) {
    if (!NextPage()) return false;
    StartPage(listing);
  }
  ShowRowOnPage(listing, row);
  return true;
}

// Writes one section's rows; false when the user quit at a page prompt.
bool WriteSection(Listing& listing, bool scanned) {
  for (int id = 1; id <= kPlanets; ++id) {
    const auto& entry = listing.game.planetTable[static_cast<std::size_t>(id)];
    if (!entry || (entry->owner() == listing.game.currentPlayer) == scanned) continue;
    if (!PassesFilter(*entry, listing.filterCode, listing.minimumAmount, scanned)) continue;
    if (!PassesOwner(*entry, listing.owner, listing.game.currentPlayer)) continue;
    if (!WritePlanetRow(listing, id, scanned)) return false;
  }
  return true;
}

constexpr char kScannedCaption[] = "Scanned planets :";

void WriteScannedCaption(Listing& listing) {
  WriteLine(listing.sink.stream);
  WriteLine(listing.sink.stream, kScannedCaption);
  listing.rowsOnPage += 1 + ScreenRowsOfLine(kScannedCaption, listing.window);
}

// The caption and the scanned planets. On the screen the caption begins a
// new page unless it fits with one row after it.
void WriteScannedSection(Listing& listing) {
  int captionRows = 1 + ScreenRowsOfLine(kScannedCaption, listing.window);
  if (listing.onScreen() && !Fits(listing, captionRows + 1)) {
    if (!NextPage()) return;
    // The header clears the screen, so the caption follows it on the new page.
    StartPage(listing);
  }
  WriteScannedCaption(listing);
  WriteSection(listing, /*scanned=*/true);
}

void WriteListing(Game& game, Layout layout, ReportSink& sink, const ListingChoices& choices) {
  Listing listing{game, layout, sink};
  listing.filterCode = choices.filterCode;
  listing.minimumAmount = choices.minimumAmount;
  listing.owner = choices.owner;
  // Own planets alone have no scanned section.
  const bool ownOnly = choices.owner.kind == OwnerKind::Own || (choices.owner.kind == OwnerKind::Player &&
                                                                choices.owner.player == game.currentPlayer);
  StartPage(listing);
  if (WriteSection(listing, /*scanned=*/false)) {
    if (!ownOnly) WriteScannedSection(listing);
    if (listing.onScreen()) {
      WriteLine(Console(), kClosingPrompt);
      ShowHeldPage();
      ReadKey();
    }
  }
  WriteLine(listing.sink.stream);
  Close(listing.sink.stream);
}

}  // namespace

int FilterCodeOfKeys(int filterKey, char amountKey) {
  int code = filterKey == 9 ? kScannedOnly : filterKey;
  if (!IsMineralFilter(code)) return code;
  if (amountKey == 'G') return code + kInGround;
  if (amountKey == 'A') return code + kMinedAndInGround;
  return code;
}

PrintJobDescription ListingPrintJob(const Game& game, Layout layout) {
  return {"listing " + std::to_string(static_cast<int>(layout)), game.currentPlayer,
          game.genData.turnNumber()};
}

void PlanetListing(Game& game, Layout layout) {
  CheckedWriteLine(Console());
  ReportSink sink;
  // The two layouts wider than a screen go to the printer or a file only.
  const bool wide = layout == Layout::Complete || layout == Layout::Alternative;
  SelectOutputDevice(sink, wide ? kPrinterOrFile : kPrinterFileOrScreen, ListingPrintJob(game, layout));
  ListingChoices choices = AskListingChoices();
  WriteListing(game, layout, sink, choices);
}

void WritePlanetListing(Game& game, Layout layout, ReportSink& sink, const ListingChoices& choices) {
  WriteListing(game, layout, sink, choices);
}
