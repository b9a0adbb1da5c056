#pragma once
// Reading the history (history_layout.h): the games, players and turns it
// holds, and the files of a recorded turn, which open only to the password of
// that turn's own genN.dat.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/file_names.h"
#include "history/history_layout.h"
#include "history/history_place.h"

struct RecordedTurn {
  int turn = 0;
  std::string folder;  // holds the player's four files as they were read
};

struct RecordedGame {
  std::string folder;  // the game's folder in the history
  std::string key;     // its identity (game.txt): "path ..." or "name ..."; empty when unreadable
};

// The game of the current directory as the history knows it: by the name
// chosen, else by the folder's real path (set in `realPath` either way);
// nothing when the current directory's path cannot be told.
std::optional<GameIdentity> CurrentGame(const HistoryPlace& place, std::string& realPath);

// The game's folder in the history (which may not exist yet).
std::string GameFolder(const HistoryPlace& place, const GameIdentity& game);

// Every game of the history, by folder name.
std::vector<RecordedGame> RecordedGames(const std::string& root);

// The players with a folder in the game's folder, ascending.
std::vector<int> RecordedPlayers(const std::string& gameFolder);

// The turns recorded for `player` in the game's folder, ascending.
std::vector<RecordedTurn> RecordedTurns(const std::string& gameFolder, int player);

// The turns recorded for `player` of the current directory's game.
std::vector<RecordedTurn> RecordedTurnsOfCurrentGame(const HistoryPlace& place, int player);

// The latest of `turns` (ascending) before `turn`; nothing when none is.
std::optional<RecordedTurn> LatestTurnBefore(const std::vector<RecordedTurn>& turns, int turn);

// The path of one of the player's files in a recorded turn.
std::string RecordedFile(const RecordedTurn& turn, PlayerFile file, int player);

// Whether the files of the turn folder `folder` are all there and each is
// as its digest in SHA256SUMS says.
bool IsWholeTurn(const std::string& folder);

// The derived password of the turn's own genN.dat; nothing when it cannot
// be read.
std::optional<std::array<std::uint8_t, 10>> RecordedPassword(const RecordedTurn& turn, int player);

// The password gate on a recorded turn: true when the player has no
// password in that turn, or `entry` is that turn's password.
bool RecordedTurnOpens(const RecordedTurn& turn, int player, const std::optional<std::string>& entry);
