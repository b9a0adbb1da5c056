/*
 * Gathers the analysis figures once and lays them out as a single row. Apart from the turn, every
 * cell comes from that one set of totals, either directly or through PerPlanet, DensityAverage or
 * ScorePercentage. The row is also what names the columns, so the order of the calls is the order
 * of the header, and a figure added in the middle shifts all columns after it.
 */
#include "export/empire_data.h"

#include "analysis/analysis_report.h"
#include "analysis/derived_scores.h"
#include "gamedata/game.h"

namespace {

// The four minerals of one of the page's mineral lines, then their averages.
void AddMinerals(RowBuilder& row, const char* const (&columns)[8], const MineralSums& sums,
                 const AnalysisTotals& totals) {
  // Counts on kFuel to kMolybdenum running from 0 to 3: names 0 to 3 take the sums and names 4 to
  // 7 the averages, so molybdenum uses columns[3] and columns[7].
  for (int k = kFuel; k <= kMolybdenum; ++k) row.Number(columns[k], sums[static_cast<std::size_t>(k)]);
  for (int k = kFuel; k <= kMolybdenum; ++k)
    row.Number(columns[4 + k], PerPlanet(sums[static_cast<std::size_t>(k)], totals));
}

}  // namespace

DataTable EmpireData(const Game& game) {
  const AnalysisTotals t = ComputeAnalysisTotals(game);
  DataTable table;
  RowBuilder row(table);
  row.Number("turn", game.genData.turnNumber());
  // The names must keep the minerals' index order, sums first and averages after, since
  // AddMinerals pairs them with the figures by position alone.
  static constexpr const char* kMined[] = {"mined_fuel",         "mined_tritanium",     "mined_duranium",
                                           "mined_molybdenum",   "mined_fuel_avg",      "mined_tritanium_avg",
                                           "mined_duranium_avg", "mined_molybdenum_avg"};
  static constexpr const char* kGround[] = {
      "in_ground_fuel",     "in_ground_tritanium",     "in_ground_duranium",     "in_ground_molybdenum",
      "in_ground_fuel_avg", "in_ground_tritanium_avg", "in_ground_duranium_avg", "in_ground_molybdenum_avg"};
  static constexpr const char* kProduction[] = {"production_fuel",         "production_tritanium",
                                                "production_duranium",     "production_molybdenum",
                                                "production_fuel_avg",     "production_tritanium_avg",
                                                "production_duranium_avg", "production_molybdenum_avg"};
  static constexpr const char* kResources[] = {"resources_fuel", "resources_tritanium", "resources_duranium",
                                               "resources_molybdenum"};
  AddMinerals(row, kMined, t.mined, t);
  AddMinerals(row, kGround, t.ground, t);
  AddMinerals(row, kProduction, t.production, t);
  // The density figures are averages already, with no sums beside them, hence four names here
  // instead of eight.
  for (int k = kFuel; k <= kMolybdenum; ++k) row.Number(kResources[k], DensityAverage(t, k));
  row.Number("warships", t.warshipCount);
  row.Number("freighters", t.freighterCount);
  row.Number("cargo", t.freighterCapacity);
  row.Number("planets", t.planetCount);
  row.Number("colonized", t.colonizedCount);
  row.Number("natives", t.nativePlanetCount);
  row.Number("bases", t.baseCount);
  row.Number("supplies", t.supplies);
  row.Number("factories", t.factories);
  row.Number("mines", t.mines);
  row.Number("defense", t.defensePosts);
  row.Number("avg_supplies", PerPlanet(t.supplies, t));
  row.Number("avg_factories", PerPlanet(t.factories, t));
  row.Number("avg_mines", PerPlanet(t.mines, t));
  row.Number("avg_defense", PerPlanet(t.defensePosts, t));
  row.Number("native_quality", t.nativeQuality);
  row.Number("income", t.income);
  row.Number("credits", t.megacredits);
  row.Number("clans", t.colonistClans);
  row.Number("planets_score", t.planetScore);
  row.Number("bases_score", t.baseScore);
  row.Number("warships_score", t.warshipScore);
  row.Number("freighters_score", t.freighterScore);
  row.Number("total_score", t.totalScore);
  row.Number("used_score", t.usedScore);
  // The used score as a percentage of the total score; growth_percent below is measured against
  // the same total.
  row.Number("efficiency", ScorePercentage(t.usedScore, t.totalScore));
  row.Number("growth", t.growth);
  row.Number("growth_percent", ScorePercentage(t.growth, t.totalScore));
  // Without this the header would be there but the row would not, as the cells reach the table
  // only when the row is ended.
  row.End();
  return table;
}
