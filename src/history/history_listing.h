#pragma once
// What `starledger --history [GAME]` prints: the recorded games, each with
// its folder, players and turns.

#include <string>
#include <vector>

#include "history/history_place.h"
#include "history/recorded_turns.h"

// The games of the history that `game` names: a game folder (its real path),
// a name given with --game-name, or the name of a game's folder in the
// history. Every game when `game` is empty.
std::vector<RecordedGame> GamesNamed(const HistoryPlace& place, const std::string& game);

// Turn numbers (ascending) as a person reads them: runs of three or more as
// "1 to 8", the others one by one: "1 to 8, 10, 11".
std::string TurnRanges(const std::vector<int>& turns);

// The listing of `games` in the history at `root`; lines end in "\n".
std::string HistoryListingText(const std::string& root, const std::vector<RecordedGame>& games);
