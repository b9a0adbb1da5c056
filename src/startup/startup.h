#pragma once
// The program's entry and exit: the game and start directories, the static
// tables, then the player menu.

struct Game;

// Runs the whole program on the command line's arguments; returns the exit
// status of an orderly end.
int RunStarledger(Game& game, int argc, char** argv);
