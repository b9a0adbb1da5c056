/*
 * Turns one set of totals into the 18 lines of the analysis page and sends them to a stream.
 * WriteAnalysis builds all the lines first, with helpers for the mineral, density and score lines,
 * and then writes them in order through the ReportIo. The totals are only read, and their derived
 * scores must already be set.
 */
#include "analysis/analysis_page.h"

#include <string>

#include "analysis/analysis_totals.h"
#include "analysis/derived_scores.h"
#include "analysis/report_io.h"
#include "gamedata/player_layouts.h"
#include "output/field_format.h"

namespace {

// The four minerals, then their averages per planet.
std::string MineralLine(const char* label, const MineralSums& sums, const AnalysisTotals& totals) {
  // The label has to be 14 characters long, like the blank start of the heading, or the sums no
  // longer stand under N, T, D and M.
  std::string line = label;
  for (std::int32_t sum : sums) line += IntField(sum, 8);
  // The first average is 9 wide and the others 6, so a gap parts them from the sums; 1010 over 10
  // planets shows as 101.
  line += IntField(PerPlanet(sums[0], totals), 9);
  for (std::size_t k = 1; k < sums.size(); ++k) line += IntField(PerPlanet(sums[k], totals), 6);
  return line;
}

// Average densities of the planets rich in each mineral.
std::string ResourcesLine(const AnalysisTotals& totals) {
  std::string line = "resources   : ";
  for (int k = kFuel; k <= kMolybdenum; ++k)
    line += IntField(DensityAverage(totals, k), k == kFuel ? 8 : 5) + "%";
  return line;
}

std::string TotalScoreLine(const AnalysisTotals& totals) {
  // Both percentages are shares of the total score: 720 used and 54 growth of 1000 give 72% and
  // 5%. Width 0 leaves no padding inside the parentheses.
  return "Total score :" + IntField(totals.totalScore, 7) + "   used :" + IntField(totals.usedScore, 7) +
         "  efficiency  :" + IntField(ScorePercentage(totals.usedScore, totals.totalScore), 4) + "%" +
         "  growth :" + IntField(totals.growth, 6) + " (" +
         IntField(ScorePercentage(totals.growth, totals.totalScore), 0) + "%)";
}

}  // namespace

void WriteAnalysis(ReportIo& io, TextStream& output, std::int16_t turnNumber, const AnalysisTotals& t) {
  const std::string lines[] = {
      std::string(14, ' ') + TextField("N", 8) + TextField("T", 8) + TextField("D", 8) + TextField("M", 8) +
          TextField("(avg.)", 15),
      MineralLine("mined       : ", t.mined, t),
      MineralLine("in ground   : ", t.ground, t),
      MineralLine("production  : ", t.production, t),
      ResourcesLine(t),
      "",
      "Turn      :" + IntField(turnNumber, 7),
      "Warships  :" + IntField(t.warshipCount, 7) + "   Freighters:" + IntField(t.freighterCount, 7) +
          "  cargo   :" + IntField(t.freighterCapacity, 7),
      "planets   :  " + IntField(t.planetCount, 5) + "   colonized:   " + IntField(t.colonizedCount, 5) +
          "  natives :" + IntField(t.nativePlanetCount, 7) + "   bases    :" + IntField(t.baseCount, 7),
      "supplies  :" + IntField(t.supplies, 7) + "   #fact.   : " + IntField(t.factories, 7) +
          "  #mines  :" + IntField(t.mines, 7) + "   #defense : " + IntField(t.defensePosts, 6),
      "avg. supp.:" + IntField(PerPlanet(t.supplies, t), 7) + "   avg fact : " +
          IntField(PerPlanet(t.factories, t), 7) + "  avg min :" + IntField(PerPlanet(t.mines, t), 7) +
          "   avg def. : " + IntField(PerPlanet(t.defensePosts, t), 6),
      "Nat. Qual.:" + IntField(t.nativeQuality, 7) + "   income   : " + IntField(t.income, 7) +
          "  credits :" + IntField(t.megacredits, 7) + "   clans    : " + IntField(t.colonistClans, 6),
      "",
      "Scores : ",
      "planets     :" + IntField(t.planetScore, 7) + "  bases :" + IntField(t.baseScore, 7) +
          "  warships :" + IntField(t.warshipScore, 8) + "  freighters :" + IntField(t.freighterScore, 7),
      TotalScoreLine(t),
      "",
      "",
  };
  // After a failed write io drops the later lines, so the loop needs no check of its own.
  for (const std::string& line : lines) ReportWriteLine(io, output, line);
}
