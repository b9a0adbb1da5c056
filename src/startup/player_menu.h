#pragma once
// Discovery of the players whose files are present, and the player menu.

struct Game;
struct HistoryPlace;

// Sets game.playerPresent[N] for each pdataN.dat (N = 1..kPlayers) that is a
// regular file in the current directory.
void FindPlayerFiles(Game& game);

// The player a key of the player menu stands for, whether present or not:
// 1..9 for the digits, 10 and 11 for A and B (either case), 0 for exit; -1
// for any other key.
int PlayerOfMenuKey(int key);

// Loads pdataN.dat, shipN.dat, bdataN.dat and genN.dat of `player`, in that
// order, stopping at the first that fails; false then.
bool LoadPlayerFiles(Game& game, int player);

// Runs the player menu (two or more players) or the single-player path, and
// the work with each chosen player, whose turn is recorded in the history at
// `history` once the gate lets the player in. Returns the exit status: 0 when
// the user leaves, 1 when the single-player path could not show any report.
int PlayerMenu(Game& game, const HistoryPlace& history);
