#pragma once
// Discovery of the players whose files are present, and the player menu.

struct Game;

// Sets game.playerPresent[N] for each pdataN.dat (N = 1..kPlayers) that is a
// regular file in the current directory.
void FindPlayerFiles(Game& game);

// Runs the player menu (two or more players) or the single-player path, and
// the work with each chosen player. Returns the exit status: 0 when the user
// leaves, 1 when the single-player path could not show any report.
int PlayerMenu(Game& game);
