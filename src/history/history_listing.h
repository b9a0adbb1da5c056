#pragma once
// What `starledger --history [GAME]` prints: the recorded games, each with
// its folder, players and turns.

#include <string>
#include <string_view>
#include <vector>

#include "history/history_place.h"
#include "history/recorded_turns.h"

// The games of the history that `game` names: a game folder (its real path),
// a name given with --game-name, or the name of a game's folder in the
// history. Every game when `game` is empty. In the order of their folders'
// names, numbers read as numbers.
std::vector<RecordedGame> GamesNamed(const HistoryPlace& place, const std::string& game);

// Whether `a` comes before `b` when the numbers in names are read as
// numbers: turn-2 before turn-10. Names of one number told apart by leading
// zeros alone fall back to their byte order, so no two names tie.
bool NaturalLess(std::string_view a, std::string_view b);

// Turn numbers (ascending) as a person reads them: runs of three or more as
// "1 to 8", the others one by one: "1 to 8, 10, 11".
std::string TurnRanges(const std::vector<int>& turns);

// The listing of `games` in the history at `root`; lines end in "\n".
std::string HistoryListingText(const std::string& root, const std::vector<RecordedGame>& games);
