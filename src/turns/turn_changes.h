#pragma once
// What changed for the current player from one turn to a later one: the
// planets that came and went, what moved on each own planet, the analysis
// page's figures of both turns, and the ships and starbases built and lost.
// Both games are loaded for the same player; nothing here writes.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/analysis_totals.h"

struct Game;

// A planet's owner as a player's file shows it: a player number, 0 for
// nobody, or kNotSeen when the file holds no record of the planet.
constexpr int kNotSeen = -1;

struct OwnerChange {
  int planetId = 0;
  int from = kNotSeen;
  int to = kNotSeen;
  bool operator==(const OwnerChange&) const = default;
};

// One figure of a planet or of the empire, in the earlier and the later turn.
struct FigureMove {
  const char* what = "";
  std::int64_t earlier = 0;
  std::int64_t later = 0;
};

struct PlanetMoves {
  int planetId = 0;
  std::vector<FigureMove> moves;  // only the figures that moved, in a fixed order
};

// Ships of one hull type.
struct HullCount {
  int hullType = 0;
  int count = 0;
};

struct TurnChanges {
  int earlierTurn = 0;
  int laterTurn = 0;
  std::vector<OwnerChange> gained;        // the player's now, not before
  std::vector<OwnerChange> lost;          // the player's before, not now
  std::vector<OwnerChange> changedHands;  // other players' planets whose owner changed
  std::vector<OwnerChange> newlyScanned;  // seen now, not before, and not gained (`to` is the owner)
  std::vector<PlanetMoves> ownPlanets;    // the player's in both turns, where something moved
  AnalysisTotals earlierTotals;
  AnalysisTotals laterTotals;
  std::vector<HullCount> shipsBuilt;  // own ships now that were not before, by hull type
  std::vector<HullCount> shipsLost;   // own ships before that are not now
  std::vector<int> basesBuilt;        // planet ids of own starbases now that were not before
  std::vector<int> basesLost;
};

// Compares the current player's view in `earlier` with that in `later`.
TurnChanges CompareTurns(const Game& earlier, const Game& later);

// The analysis page's totals and scores of both turns, in the page's order,
// every one whether it moved or not.
std::vector<FigureMove> TotalsMoves(const TurnChanges& changes);
