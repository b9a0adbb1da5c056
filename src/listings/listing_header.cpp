/*
 * Writes the turn number and the column captions that stand above a planet listing.
 * WriteListingHeader clears the console, rejects values that are no layout, then takes the caption
 * pair from LinesOf and sends each line through a checked write. The captions are plain literals
 * whose blanks place them over the fields of the row writers, so a changed field width there needs
 * a matching change here.
 */
#include "listings/listing_header.h"

#include <string>

#include "gamedata/game.h"
#include "output/field_format.h"
#include "platform/console.h"
#include "platform/text_stream.h"

namespace {
// Pieces the wide layouts share.
constexpr const char* kMineralCaptions =
    "                                              N    T    D    M    N ";
constexpr const char* kInventoryCaptions =
    "ID base Name          M   F   D    MC  Supp. T  FC   Min. mined           ";
constexpr const char* kGroundCaption = " Minerals in Ground";

struct HeaderLines {
  std::string first;  // after "turn :" and the turn number
  std::string second;
};

// Expects a value that has passed IsListingLayout, since any value without a case of its own would
// get the condensed captions.
HeaderLines LinesOf(Layout layout) {
  switch (layout) {
    case Layout::Complete:
      return {std::string(kMineralCaptions) +
                  "       T        D        M            tax                             happy",
              std::string(kInventoryCaptions) + kGroundCaption +
                  "                 clans   happy  Natives                     tax"};
    case Layout::Alternative:
      return {
          "                                 max.pop.     happy    income   safetax              growth(%)"
          "                   tax      +-happy       cr",
          " ID Name                MC  Supp. T  clans        growth(%)  tax      +-happy    natives"
          " max.pop.                     happy    income     safetax"};
    case Layout::Short:
      // The first line is the turn number alone.
      return {"", "ID base Name         M   F   D    MC  Supp. T  FC  clans  natives         tax"};
    case Layout::Economy:
      return {"     max(k)  income    +-          pop(k)    tax    happy   safetax",
              " ID  T   clans       tax   happy     natives     max(k)   income  +-happ     cr"};
    case Layout::Minerals:
      return {"              N    T    D    M     N        T        D        M",
              " ID   M max   F max      (mined)                (in ground)"};
    // Leaves the switch for the return below it.
    case Layout::Condensed: break;
  }
  return {std::string(kMineralCaptions) + "       T        D        M                      happy",
          std::string(kInventoryCaptions) + kGroundCaption +
              "                cl happ Natives                     tax"};
}
}  // namespace

void WriteListingHeader(TextStream& sink, const Game& game, Layout layout) {
  // The console is cleared whatever the device, also for a file or the printer.
  ClearScreen();
  if (!IsListingLayout(layout)) return;
  HeaderLines lines = LinesOf(layout);
  // The captions start at column 10, after six characters of label and four of number. Turn 10000
  // needs five, which moves this line, but not the second, one to the right.
  CheckedWriteLine(sink, "turn :" + IntField(game.genData.turnNumber(), 4) + lines.first);
  CheckedWriteLine(sink, lines.second);
}
