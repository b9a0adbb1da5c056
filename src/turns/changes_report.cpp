/*
 * Turns a TurnChanges into the text lines of the changes report. ChangesReportLines takes one
 * Report through the sections in a fixed order: Section writes the caption and says whether rows
 * follow, the caller adds the rows, and End closes with a blank line. Small helpers pad each piece
 * to its column, so the layout holds only while the width constants and the literal headings
 * agree. The Game is read for planet and hull names alone; the figures come from the TurnChanges.
 */
#include "turns/changes_report.h"

#include <string_view>

#include "gamedata/game.h"
#include "output/field_format.h"
#include "turns/turn_changes.h"

namespace {

// Columns: the id (3), a blank, the name (15), two blanks; then the figure's
// name (22) and the earlier, later and difference figures (12 each): 79.
constexpr int kNameWidth = 15;
// 3 + 1 + 15 + 2 = 21, the width of PlanetColumns' result. Rows without a planet are indented by
// the same amount, and the literal " ID Name" headings with a further column are padded to it.
constexpr std::size_t kWhatColumn = 21;
constexpr std::size_t kWhatWidth = 22;
constexpr int kFigureWidth = 12;
constexpr std::size_t kOwnerWidth = 12;

// Pads but does not cut: a text longer than `width` comes back whole and pushes the columns after
// it to the right.
std::string LeftAligned(std::string_view text, std::size_t width) {
  std::string field(text);
  if (field.size() < width) field.append(width - field.size(), ' ');
  return field;
}

std::string WithoutTrailingBlanks(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::string OwnerText(int owner) {
  // Tested first, or the -1 of kNotSeen would come out as "player -1".
  if (owner == kNotSeen) return "not seen";
  if (owner == 0) return "nobody";
  return "player " + std::to_string(owner);
}

// The hull's name as the specification file holds it, and its type number:
// "Large Freighter (hull 15)", or "hull 15" for a hull without a name.
std::string HullText(const Game& game, int hullType) {
  std::string text = "hull " + std::to_string(hullType);
  // The hull type indexes hullSpecs directly, so a number out of range must leave before the
  // lookup.
  if (hullType < 1 || hullType > kHullTypes) return text;
  // A view into the game's own record, padded at its end with blanks or NULs. Trimming only
  // shortens the view; the name is copied when the result is built.
  std::string_view name = game.hullSpecs[static_cast<std::size_t>(hullType)].name();
  while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.remove_suffix(1);
  if (name.empty()) return text;
  return std::string(name) + " (" + text + ")";
}

std::string PlanetColumns(const Game& game, int planetId) {
  const PlanetName& name = game.planetNames[static_cast<std::size_t>(planetId)];
  // The length comes from the array, so the stored name needs no terminating NUL. `planetId` is
  // not checked and must be an index of planetNames.
  return IntField(planetId, 3) + " " + LeftAligned(std::string_view(name.data(), name.size()), kNameWidth) +
         "  ";
}

std::string Difference(std::int64_t earlier, std::int64_t later) {
  const std::int64_t difference = later - earlier;
  // Only a rise needs a sign added, since to_string writes the minus itself: 5000 to 5100 gives
  // "+100", 300 to 120 gives "-180", and no change a plain "0".
  std::string text = difference > 0 ? "+" : "";
  text += std::to_string(difference);
  return TextField(text, kFigureWidth);
}

std::string FigureColumns(const FigureMove& move) {
  return LeftAligned(move.what, kWhatWidth) + IntField(move.earlier, kFigureWidth) +
         IntField(move.later, kFigureWidth) + Difference(move.earlier, move.later);
}

std::string FiguresHeading(std::string_view left) {
  return LeftAligned(left, kWhatColumn) + LeftAligned("what", kWhatWidth) + TextField("old", kFigureWidth) +
         TextField("new", kFigureWidth) + TextField("diff", kFigureWidth);
}

struct Report {
  std::vector<std::string> lines;

  // Trimming here lets the callers pad every column, the last one too.
  void Line(std::string text) { lines.push_back(WithoutTrailingBlanks(std::move(text))); }
  // A caption with its heading, or the caption and "none"; true when rows follow.
  bool Section(std::string_view caption, std::string_view heading, bool empty) {
    if (empty) {
      Line(std::string(caption) + " none");
      return false;
    }
    Line(std::string(caption));
    Line(std::string(heading));
    return true;
  }
  // Called after an empty section as well, so one blank line follows every section, the last
  // included.
  void End() { lines.emplace_back(); }
};

// `from` picks the owner shown: the earlier one when true, the later one when false.
void OwnerSection(Report& report, const Game& game, std::string_view caption, std::string_view column,
                  const std::vector<OwnerChange>& planets, bool from) {
  if (report.Section(caption, " ID Name             " + std::string(column), planets.empty())) {
    for (const OwnerChange& planet : planets)
      report.Line(PlanetColumns(game, planet.planetId) + OwnerText(from ? planet.from : planet.to));
  }
  report.End();
}

void HullSection(Report& report, const Game& game, std::string_view caption,
                 const std::vector<HullCount>& hulls) {
  if (report.Section(caption, "count hull", hulls.empty())) {
    for (const HullCount& hull : hulls)
      report.Line(IntField(hull.count, 5) + " " + HullText(game, hull.hullType));
  }
  report.End();
}

void BaseSection(Report& report, const Game& game, std::string_view caption, const std::vector<int>& bases) {
  if (report.Section(caption, " ID Name", bases.empty())) {
    for (int id : bases) report.Line(PlanetColumns(game, id));
  }
  report.End();
}

}  // namespace

std::vector<std::string> ChangesReportLines(const Game& later, const TurnChanges& changes) {
  Report report;
  report.Line("turn :" + IntField(changes.laterTurn, 4) +
              "    changes since turn :" + IntField(changes.earlierTurn, 4));
  report.End();

  OwnerSection(report, later, "Planets gained :", "from", changes.gained, true);
  OwnerSection(report, later, "Planets lost :", "to", changes.lost, false);
  // Written out here because its rows show both owners; "from" is padded as the first owner is,
  // which puts "to" above the second.
  if (report.Section(
          "Planets that changed hands :", " ID Name             " + LeftAligned("from", kOwnerWidth) + "to",
          changes.changedHands.empty())) {
    for (const OwnerChange& planet : changes.changedHands)
      report.Line(PlanetColumns(later, planet.planetId) + LeftAligned(OwnerText(planet.from), kOwnerWidth) +
                  OwnerText(planet.to));
  }
  report.End();
  OwnerSection(report, later, "Newly scanned planets :", "owner", changes.newlyScanned, false);

  if (report.Section("Own planets :", FiguresHeading(" ID Name"), changes.ownPlanets.empty())) {
    for (const PlanetMoves& planet : changes.ownPlanets) {
      for (std::size_t i = 0; i < planet.moves.size(); ++i) {
        // Only a planet's first row carries its id and name; the rows below it are indented to the
        // same column.
        const std::string left =
            i == 0 ? PlanetColumns(later, planet.planetId) : std::string(kWhatColumn, ' ');
        report.Line(left + FigureColumns(planet.moves[i]));
      }
    }
  }
  report.End();

  // Never empty, as TotalsMoves lists figures that did not move too, so the result of Section is
  // not needed.
  report.Section("Totals and scores :", FiguresHeading(""), false);
  for (const FigureMove& move : TotalsMoves(changes))
    report.Line(std::string(kWhatColumn, ' ') + FigureColumns(move));
  report.End();

  HullSection(report, later, "Ships built :", changes.shipsBuilt);
  HullSection(report, later, "Ships lost :", changes.shipsLost);
  BaseSection(report, later, "Starbases built :", changes.basesBuilt);
  BaseSection(report, later, "Starbases lost :", changes.basesLost);
  return report.lines;
}

std::string NoEarlierTurnLine(int turn, bool historyKept) {
  std::string line = "No turn before turn " + std::to_string(turn) + " is recorded";
  return line +
         (historyKept ? ": the next turn's run shows the changes." : ", nor will be: the history is off.");
}
