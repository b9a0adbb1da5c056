#pragma once
// The program's entry and exit: the game and start directories, the static
// tables, then the player menu.

#include <string>

struct Game;

// Runs the whole program on the game directory argument (empty when none was
// given); returns the exit status of an orderly end.
int RunStarledger(Game& game, const std::string& gameArgument);
