#pragma once
// The report menu of one player, and the printer initialisation.

struct Game;

// Shows the menu until the user chooses 0.
void ReportMenu(Game& game);

// Key 8: sends the printer initialisation sequence as one raw print job, with
// the "Proceed ?" recovery of a printer that is off; the job is titled with
// the game's player and turn.
void InitPrinter(const Game& game);
