#pragma once
// Unattended reports: the chosen reports of one player made with the answers
// the options give, through the same code as the menus, and nothing asked.

#include <string>

struct Game;
struct UnattendedRun;
struct HistoryChoice;

// Opens the game as the menus do, takes the player and the password, and
// writes the reports into the files or the folder named, or to the printer,
// relative to the directory the program was started in. Returns the exit
// status: 0 when every report was made; else the one line on standard error
// (run_failure.h) said what and why, and the status tells the kind. The
// player's turn is recorded in the history as `history` says; a failure
// there is one warning line and changes nothing else.
int RunUnattended(Game& game, const UnattendedRun& run, const std::string& gameArgument,
                  const HistoryChoice& history);

// The player the run is for: the one given, or the only one present; 0 when
// none is present, -1 when several are and none was given.
int ChosenPlayer(const Game& game, const UnattendedRun& run);

// The file that report `report` (1..7) goes to: the output itself for one
// report, else listingN.txt or analysis.txt in the output folder.
std::string ReportFileName(const UnattendedRun& run, int report);

// The file of a report named `name` in the output folder, or the output
// itself when it is the only report.
std::string ReportFileName(const UnattendedRun& run, const std::string& name);
