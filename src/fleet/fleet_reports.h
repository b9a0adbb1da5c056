#pragma once
// The ship and starbase reports: a row per ship or starbase loaded, the
// player's own first (with the value the analysis page gives each and a
// totals line), then the foreign ones with their owner. 79 columns, the
// game's bytes (code page 437), CR LF.

#include "fleet/fleet_sheet.h"
#include "platform/print_job.h"

struct Game;

FleetSheet ShipsSheet(const Game& game);
FleetSheet BasesSheet(const Game& game);

// The print job of the ships report (`ships`) or of the bases report.
PrintJobDescription FleetPrintJob(const Game& game, bool ships);
