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
// status: 0 when every report was made; else the one line on the console
// (standard error, ConsoleInitUnattended) said why, and the status is 1
// when the player's reports cannot be shown, 2 when a choice is missing,
// or the error number of a report that could not be written. The player's
// turn is recorded in the history as `history` says; a failure there is one
// warning line and changes nothing else.
int RunUnattended(Game& game, const UnattendedRun& run, const std::string& gameArgument,
                  const HistoryChoice& history);
