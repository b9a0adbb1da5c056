#pragma once
// The games the benchmarks work on: made by the sample-game maker with
// --records N (N planets, ships and starbases in each player's files) and
// loaded for player 2, as a session that picked that player would.

#include <memory>
#include <string>

struct Game;

constexpr int kBenchPlayer = 2;

// The directory of the game of `records` records, made on first use.
std::string BenchGameDir(int records);

// Enters the directory of the game of `records` records, ready for loading.
void EnterBenchGame(int records);

// The game of `records` records with its tables and player 2's files loaded.
const Game& LoadedBenchGame(int records);

// Loads everything a session loads from the current directory into `game`;
// false when a file is missing.
bool LoadSessionFiles(Game& game);
