#pragma once
// Report types 1 to 6: the planet listings.

#include <cstdint>

#include "listings/layout.h"
#include "listings/planet_filter.h"
#include "platform/print_job.h"

struct Game;
struct ReportSink;

// The answers to a listing's filter questions: "y" to "Show all planets"
// leaves the defaults.
struct ListingChoices {
  int filterCode = kNoFilter;
  std::int16_t minimumAmount = 0;
  OwnerChoice owner;  // the menus show every owner's planets
};

// The filter code the filter menu's key (0..9) gives with, for the mineral
// filters 1..5, the key of "mined (m), in ground (g) or all (a) ?" ('M', 'G'
// or 'A'; any other is taken as 'M').
int FilterCodeOfKeys(int filterKey, char amountKey);

// What a print job of the listing is: "listing 3" of the player and turn.
PrintJobDescription ListingPrintJob(const Game& game, Layout layout);

// Asks for the output and the filter, then writes the listing as
// WritePlanetListing does.
void PlanetListing(Game& game, Layout layout);

// The listing into `sink`, opened already, with the filter answered: the
// header, the player's own planets and the scanned planets, pages on the
// screen, the closing line; closes the sink.
void WritePlanetListing(Game& game, Layout layout, ReportSink& sink, const ListingChoices& choices);
