#pragma once
// A sequence of turns of one invented game, for the history and the reports
// that compare turns: DIR/turn-1 ... DIR/turn-N, each a whole game folder
// (specification files, planet.nm, the players' files) with genN.dat's turn
// number 1 ... N. Every run writes the same bytes.
//
// From turn to turn the colonies grow, mine, build and pay taxes; players 1
// and 2 (and, as the other side of it, players 3 and 4) also see events:
//   turn 3  a colony founded on an unowned planet
//   turn 4  a ship built
//   turn 5  a planet lost (to player 3, or 4)
//   turn 6  a starbase built where one was ordered
//   turn 7  a ship lost
//   turn 9  a second colony founded

#include <string>

inline constexpr int kMostTurns = 100;

// Writes turns 1..`turns` (1..kMostTurns) under the existing folder `dir`,
// creating the turn folders. Throws on a failed write.
void WriteTurnSequence(const std::string& dir, int turns);
