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
#include "output/yes_no.h"
#include "platform/console.h"
#include "platform/text_stream.h"

namespace {

constexpr char kPagePrompt[] = "             ... press a key ( q for quit)";
constexpr char kClosingPrompt[] = "             ... press a key";

// The filter menu's key (0..9).
int AskFilterKey() {
  static const char* const menu[] = {
      "select filter :",         "1..Fuel",        "2..Tritanium",
      "3..Duranium",             "4..Molybdenium", "5..all minerals (T/D/M)",
      "6..supplies",             "7..megacredits", "8..megacredits+supplies",
      "9..scanned planets only", "0..no filter",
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
  int linesOnPage = 1;
  int screenBottomRow = 24;
  bool onScreen() const { return sink.device == OutputDevice::Screen; }
};

// Shows the page prompt; false when the user quits with "q" (a capital Q
// or a special key turns the page like any other key).
bool NextPage() {
  WriteLine(Console(), kPagePrompt);
  Key key = ReadKey();
  return key.special || key.code != 'q';
}

// Writes one section's rows; false when the user quit at a page prompt.
bool WriteSection(Listing& listing, bool scanned) {
  for (int id = 1; id <= kPlanets; ++id) {
    const auto& entry = listing.game.planetTable[static_cast<std::size_t>(id)];
    if (!entry || (entry->owner() == listing.game.currentPlayer) == scanned) continue;
    if (!PassesFilter(*entry, listing.filterCode, listing.minimumAmount, scanned)) continue;
    if (listing.linesOnPage > listing.screenBottomRow - 3 && listing.onScreen()) {
      if (!NextPage()) return false;
      WriteListingHeader(listing.sink.stream, listing.game, listing.layout);
      listing.linesOnPage = 1;
    }
    ++listing.linesOnPage;
    WriteListingRow(listing.sink.stream, listing.game, listing.layout, id, scanned);
  }
  return true;
}

void WriteScannedCaption(Listing& listing) {
  WriteLine(listing.sink.stream);
  WriteLine(listing.sink.stream, "Scanned planets :");
}

// The caption and the scanned planets.
void WriteScannedSection(Listing& listing) {
  if (listing.linesOnPage > listing.screenBottomRow - 5 && listing.onScreen()) {
    if (!NextPage()) return;
    // The header clears the screen, so the caption follows it on the new page.
    WriteListingHeader(listing.sink.stream, listing.game, listing.layout);
    WriteScannedCaption(listing);
    listing.linesOnPage = 3;
  } else {
    WriteScannedCaption(listing);
    listing.linesOnPage += 2;
  }
  WriteSection(listing, /*scanned=*/true);
}

void WriteListing(Game& game, Layout layout, ReportSink& sink, const ListingChoices& choices,
                  int screenBottomRow) {
  Listing listing{game, layout, sink};
  listing.filterCode = choices.filterCode;
  listing.minimumAmount = choices.minimumAmount;
  listing.screenBottomRow = screenBottomRow;
  WriteListingHeader(listing.sink.stream, game, layout);
  if (WriteSection(listing, /*scanned=*/false)) {
    WriteScannedSection(listing);
    if (listing.onScreen()) {
      WriteLine(Console(), kClosingPrompt);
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

void PlanetListing(Game& game, Layout layout) {
  // Taken before the questions, as the menus always have.
  const int screenBottomRow = ScreenBottomRow();
  CheckedWriteLine(Console());
  ReportSink sink;
  // The two layouts wider than a screen go to the printer or a file only.
  const bool wide = layout == Layout::Complete || layout == Layout::Alternative;
  SelectOutputDevice(sink, wide ? kPrinterOrFile : kPrinterFileOrScreen);
  ListingChoices choices = AskListingChoices();
  WriteListing(game, layout, sink, choices, screenBottomRow);
}

void WritePlanetListing(Game& game, Layout layout, ReportSink& sink,
                        const ListingChoices& choices) {
  WriteListing(game, layout, sink, choices, ScreenBottomRow());
}
