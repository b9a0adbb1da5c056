#pragma once
// An earlier turn of the current player, kept outside the game directory: a
// copy of an earlier game directory or a turn of the history. Only the
// player's four files are read from there; the static tables and planet
// names are those of the game opened.

#include <memory>
#include <optional>
#include <string>

#include "platform/run_failure.h"

struct Game;

struct EarlierTurn {
  std::unique_ptr<Game> game;         // loaded, gate passed; empty on a failure
  std::optional<RunFailure> failure;  // why it is empty
};

// Loads the files of `game.currentPlayer` from `directory`, a name taken
// relative to the current directory, and lets them through the same gate as
// the game's own: the password stored in that turn's genN.dat must take
// `entry` (nothing when none was given). The current directory is as before
// afterwards.
EarlierTurn OpenEarlierTurn(const Game& game, const std::string& directory,
                            const std::optional<std::string>& entry);
