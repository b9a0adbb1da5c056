#include "listings/listing_header.h"

#include "gamedata/game.h"
#include "platform/console.h"
#include "platform/text_stream.h"

void WriteListingHeader(TextStream& sink, const Game&, int) {
  ClearScreen();
  CheckedWriteLine(sink, "(header)");
}
