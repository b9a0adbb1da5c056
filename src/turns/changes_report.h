#pragma once
// The changes report: what moved since an earlier turn, 79 columns of code
// page 437 text. A turn line, then one section each for the planets gained,
// lost and changed hands, the newly scanned planets, the own planets'
// figures, the analysis page's totals and scores, and the ships and
// starbases built and lost; each section a caption, a heading line and its
// rows, or the caption and "none".

#include <string>
#include <vector>

struct Game;
struct TurnChanges;

// The report's lines, without line ends. `later` gives the planet names.
std::vector<std::string> ChangesReportLines(const Game& later, const TurnChanges& changes);

// The report when no earlier turn is known: one line, which says whether a
// later run will know this one (`historyKept`).
std::string NoEarlierTurnLine(int turn, bool historyKept);
