#pragma once
// `starledger --history [GAME]`: the recorded games, players and turns on
// standard output, asked before any game is opened.

#include <string>

struct HistoryChoice;

// Lists the history's games (only those `game` names, when it is not
// empty: a game folder, a name given with --game-name, a folder of the
// history). Returns the exit status: 0, 66 when there is no history to list
// or `game` names no recorded game, 74 when standard output fails.
int ListHistory(const HistoryChoice& choice, const std::string& game);
