/*
 * Compares two loaded games of one player, matching records by id. CompareTurns puts each planet
 * in at most one list according to its two owners, and for a planet held both times collects the
 * figures that moved. Starbases are compared in the same loop, while ships first go into maps from
 * id to hull. The analysis totals are computed once for each game and stored in the result, so
 * TotalsMoves can pair them later without the games.
 */
#include "turns/turn_changes.h"

#include <map>
#include <optional>

#include "analysis/analysis_report.h"
#include "analysis/derived_scores.h"
#include "gamedata/game.h"

namespace {

// The figures of a planet the report follows, in the report's order.
struct PlanetFigure {
  // FigureMove keeps this pointer, not a copy, so the text must outlive the results; the string
  // literals below do.
  const char* what;
  // A plain function pointer is enough, as the lambdas capture nothing. The 64-bit result takes
  // fields of different widths.
  std::int64_t (*value)(const PlanetRecord&);
};

// The order here is the order of a planet's moves. A new row is compared and reported without
// further code, but its name should fit the report's 22-character column.
const PlanetFigure kPlanetFigures[] = {
    {"colonist clans", [](const PlanetRecord& p) -> std::int64_t { return p.colonistClans(); }},
    {"native clans", [](const PlanetRecord& p) -> std::int64_t { return p.nativeClans(); }},
    {"megacredits", [](const PlanetRecord& p) -> std::int64_t { return p.megacredits(); }},
    {"supplies", [](const PlanetRecord& p) -> std::int64_t { return p.supplies(); }},
    {"mines", [](const PlanetRecord& p) -> std::int64_t { return p.mines(); }},
    {"factories", [](const PlanetRecord& p) -> std::int64_t { return p.factories(); }},
    {"defense posts", [](const PlanetRecord& p) -> std::int64_t { return p.defensePosts(); }},
    {"fuel mined", [](const PlanetRecord& p) -> std::int64_t { return p.mined(kFuel); }},
    {"tritanium mined", [](const PlanetRecord& p) -> std::int64_t { return p.mined(kTritanium); }},
    {"duranium mined", [](const PlanetRecord& p) -> std::int64_t { return p.mined(kDuranium); }},
    {"molybdenum mined", [](const PlanetRecord& p) -> std::int64_t { return p.mined(kMolybdenum); }},
    {"fuel in ground", [](const PlanetRecord& p) -> std::int64_t { return p.ground(kFuel); }},
    {"tritanium in ground", [](const PlanetRecord& p) -> std::int64_t { return p.ground(kTritanium); }},
    {"duranium in ground", [](const PlanetRecord& p) -> std::int64_t { return p.ground(kDuranium); }},
    {"molybdenum in ground", [](const PlanetRecord& p) -> std::int64_t { return p.ground(kMolybdenum); }},
    {"colonist tax", [](const PlanetRecord& p) -> std::int64_t { return p.colonistTax(); }},
    {"native tax", [](const PlanetRecord& p) -> std::int64_t { return p.nativeTax(); }},
    {"colonist happiness", [](const PlanetRecord& p) -> std::int64_t { return p.colonistHappiness(); }},
    {"native happiness", [](const PlanetRecord& p) -> std::int64_t { return p.nativeHappiness(); }},
};

// An empty slot gives kNotSeen, which keeps a planet without a record apart from one whose record
// says 0, nobody.
int OwnerIn(const Game& game, std::size_t id) {
  const auto& planet = game.planetTable[id];
  return planet ? planet->owner() : kNotSeen;
}

// Own ships by id with their hull types.
std::map<int, int> OwnShips(const Game& game) {
  std::map<int, int> ships;
  for (std::size_t id = 1; id <= kPlanets; ++id) {
    const auto& ship = game.shipTable[id];
    // Ownership is judged by this game's own currentPlayer.
    if (ship && ship->owner() == game.currentPlayer) ships[static_cast<int>(id)] = ship->hullType();
  }
  return ships;
}

// The ships of `from` that `to` does not hold with the same hull, counted by hull.
std::vector<HullCount> ShipsNotIn(const std::map<int, int>& from, const std::map<int, int>& to) {
  // Being ordered by key, the map also gives the result in ascending hull type.
  std::map<int, int> byHull;
  for (const auto& [id, hull] : from) {
    auto other = to.find(id);
    // An id that now holds another hull counts as a different ship: if ship 3 goes from hull 4 to
    // hull 2, one call counts hull 4 as lost and the other hull 2 as built.
    if (other == to.end() || other->second != hull) ++byHull[hull];
  }
  std::vector<HullCount> counts;
  counts.reserve(byHull.size());
  for (const auto& [hull, count] : byHull) counts.push_back({hull, count});
  return counts;
}

// A base of another owner counts as no base, so one that changes hands is reported like one that
// appears or goes.
bool OwnBase(const Game& game, std::size_t id) {
  const auto& base = game.baseTable[id];
  return base && base->owner() == game.currentPlayer;
}

}  // namespace

TurnChanges CompareTurns(const Game& earlier, const Game& later) {
  TurnChanges changes;
  changes.earlierTurn = earlier.genData.turnNumber();
  changes.laterTurn = later.genData.turnNumber();
  // Judges the planets of both games, whereas OwnShips and OwnBase use each game's own current
  // player; the two must therefore be the same.
  const int player = later.currentPlayer;

  for (std::size_t id = 1; id <= kPlanets; ++id) {
    const int before = OwnerIn(earlier, id);
    const int now = OwnerIn(later, id);
    const OwnerChange change{static_cast<int>(id), before, now};
    // The order of the branches matters: a planet going from not seen to the player would also
    // match the newly scanned test, and must be taken here first.
    if (now == player && before != player) {
      changes.gained.push_back(change);
    } else if (before == player && now != player) {
      // The new owner may be kNotSeen: an own planet that drops out of sight counts as lost.
      changes.lost.push_back(change);
    } else if (before == kNotSeen && now != kNotSeen) {
      changes.newlyScanned.push_back(change);
    } else if (before != now && before != kNotSeen && now != kNotSeen) {
      // The player is neither owner here, as the first two branches took those cases. A planet of
      // another owner that drops out of sight goes into no list.
      changes.changedHands.push_back(change);
    } else if (before == player && now == player) {
      PlanetMoves planet{static_cast<int>(id), {}};
      for (const PlanetFigure& figure : kPlanetFigures) {
        // Both owners are the player, so both slots hold a record and can be dereferenced.
        const std::int64_t old = figure.value(*earlier.planetTable[id]);
        const std::int64_t value = figure.value(*later.planetTable[id]);
        if (old != value) planet.moves.push_back({figure.what, old, value});
      }
      if (!planet.moves.empty()) changes.ownPlanets.push_back(planet);
    }
    // Independent of the planet's branch above, so a planet can be in a list and have its base
    // reported as well.
    if (OwnBase(later, id) && !OwnBase(earlier, id)) changes.basesBuilt.push_back(static_cast<int>(id));
    if (OwnBase(earlier, id) && !OwnBase(later, id)) changes.basesLost.push_back(static_cast<int>(id));
  }

  const std::map<int, int> shipsBefore = OwnShips(earlier);
  const std::map<int, int> shipsNow = OwnShips(later);
  // The same function with its arguments swapped: present now but not before is built, the reverse
  // is lost.
  changes.shipsBuilt = ShipsNotIn(shipsNow, shipsBefore);
  changes.shipsLost = ShipsNotIn(shipsBefore, shipsNow);

  changes.earlierTotals = ComputeAnalysisTotals(earlier);
  changes.laterTotals = ComputeAnalysisTotals(later);
  return changes;
}

std::vector<FigureMove> TotalsMoves(const TurnChanges& changes) {
  const AnalysisTotals& a = changes.earlierTotals;
  const AnalysisTotals& b = changes.laterTotals;
  static const char* const kMined[] = {"fuel mined", "tritanium mined", "duranium mined", "molybdenum mined"};
  static const char* const kGround[] = {"fuel in ground", "tritanium in ground", "duranium in ground",
                                        "molybdenum in ground"};
  static const char* const kProduction[] = {"fuel production", "tritanium production", "duranium production",
                                            "molybdenum production"};
  std::vector<FigureMove> moves;
  // `k` picks the same mineral from the names and from both totals, so the name arrays must keep
  // the order of the totals' arrays.
  for (std::size_t k = 0; k < 4; ++k) moves.push_back({kMined[k], a.mined[k], b.mined[k]});
  for (std::size_t k = 0; k < 4; ++k) moves.push_back({kGround[k], a.ground[k], b.ground[k]});
  for (std::size_t k = 0; k < 4; ++k) moves.push_back({kProduction[k], a.production[k], b.production[k]});
  // Each percentage is taken of its own turn's total score, so the difference is in percentage
  // points: 3010 of 30100 against 3399 of 30900 gives 10, 11 and a move of 1.
  const std::vector<FigureMove> rest = {
      {"warships", a.warshipCount, b.warshipCount},
      {"freighters", a.freighterCount, b.freighterCount},
      {"freighter cargo", a.freighterCapacity, b.freighterCapacity},
      {"planets", a.planetCount, b.planetCount},
      {"colonized planets", a.colonizedCount, b.colonizedCount},
      {"planets with natives", a.nativePlanetCount, b.nativePlanetCount},
      {"starbases", a.baseCount, b.baseCount},
      {"supplies", a.supplies, b.supplies},
      {"factories", a.factories, b.factories},
      {"mines", a.mines, b.mines},
      {"defense posts", a.defensePosts, b.defensePosts},
      {"native quality", a.nativeQuality, b.nativeQuality},
      {"income", a.income, b.income},
      {"megacredits", a.megacredits, b.megacredits},
      {"colonist clans", a.colonistClans, b.colonistClans},
      {"planet score", a.planetScore, b.planetScore},
      {"base score", a.baseScore, b.baseScore},
      {"warship score", a.warshipScore, b.warshipScore},
      {"freighter score", a.freighterScore, b.freighterScore},
      {"total score", a.totalScore, b.totalScore},
      {"used score", a.usedScore, b.usedScore},
      {"efficiency (%)", ScorePercentage(a.usedScore, a.totalScore),
       ScorePercentage(b.usedScore, b.totalScore)},
      {"growth", a.growth, b.growth},
      {"growth (%)", ScorePercentage(a.growth, a.totalScore), ScorePercentage(b.growth, b.totalScore)},
  };
  moves.insert(moves.end(), rest.begin(), rest.end());
  return moves;
}
