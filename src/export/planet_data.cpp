/*
 * Makes one row per planet entry, in id order, from the record itself and from the figures
 * FiguresOf works out for it. Three helpers fill the row in a fixed order: record fields,
 * colonists' figures, natives' figures. The first row built names the columns and later rows are
 * matched to them by position alone, so every row must add the same columns in the same order.
 * Without any planet the helpers run once more on default values, just for the names.
 */
#include "export/planet_data.h"

#include <string_view>

#include "export/game_names.h"
#include "export/game_text.h"
#include "gamedata/game.h"
#include "listings/planet_figures.h"
#include "output/field_format.h"

namespace {

void AddRecordFields(RowBuilder& row, const Game& game, int id, const PlanetRecord& planet,
                     const PlanetFigures& figures) {
  // The id is the planet's place in the table, not the id stored in the record; the name and the
  // starbase are looked up by the same number.
  row.Number("id", id);
  row.Text("name", PlanetFullName(game, id));
  row.Number("owner", planet.owner());
  row.Flag("own", planet.owner() == game.currentPlayer);
  row.Flag("starbase", game.baseTable[static_cast<std::size_t>(id)].has_value());
  // Written as the number the record holds, not turned into 1 or 0 as the flags above are.
  row.Number("build_base", planet.buildBaseFlag());
  const std::array<char, 3> code = planet.friendlyCode();
  // The code is three bytes without a closing zero, so the length is passed along. GameTextUtf8
  // keeps blanks at the end, which GameNameUtf8 would drop.
  row.Text("friendly_code", GameTextUtf8(std::string_view(code.data(), code.size())));
  row.Number("mines", planet.mines());
  row.Number("factories", planet.factories());
  row.Number("defense_posts", planet.defensePosts());
  static constexpr const char* kMined[] = {"mined_fuel", "mined_tritanium", "mined_duranium",
                                           "mined_molybdenum"};
  static constexpr const char* kGround[] = {"ground_fuel", "ground_tritanium", "ground_duranium",
                                            "ground_molybdenum"};
  static constexpr const char* kDensity[] = {"density_fuel", "density_tritanium", "density_duranium",
                                             "density_molybdenum"};
  // The mineral constants index the name arrays directly, so the names must stay in the order
  // fuel, tritanium, duranium, molybdenum.
  for (int k = kFuel; k <= kMolybdenum; ++k) row.Number(kMined[k], planet.mined(k));
  for (int k = kFuel; k <= kMolybdenum; ++k) row.Number(kGround[k], planet.ground(k));
  for (int k = kFuel; k <= kMolybdenum; ++k) row.Number(kDensity[k], planet.density(k));
  row.Number("colonist_clans", planet.colonistClans());
  row.Number("supplies", planet.supplies());
  row.Number("megacredits", planet.megacredits());
  row.Number("colonist_tax", planet.colonistTax());
  row.Number("native_tax", planet.nativeTax());
  row.Number("colonist_happiness", planet.colonistHappiness());
  row.Number("native_happiness", planet.nativeHappiness());
  row.Number("native_clans", planet.nativeClans());
  row.Text("native_race", NativeRaceName(planet.nativeRace()));
  row.Text("native_government", GovernmentName(planet.nativeGovernment()));
  row.Number("temperature", figures.temperature);
}

// The colonists' figures of listings 2, 4 and 5, printed from the same value
// as the rows; the reals as the digits the listing shows.
void AddColonistFigures(RowBuilder& row, const PlanetFigures& f) {
  row.Number("max_colonist_clans", f.maxColonistClans);
  // The second argument is the number of decimals and has to match the column's name: 1 for tenths
  // of the unit, 2 for hundredths, so a growth of 1.67 is written as 167.
  row.Number("colonist_limit_hundreds", ShownDigits(f.colonistLimitThousands, 1));
  row.Number("colonist_growth_hundredths", ShownDigits(f.colonistGrowth, 2));
  row.Number("colonist_income", f.colonistIncome);
  row.Number("colonist_happiness_change", f.colonistHappinessChange);
  row.Number("safe_colonist_tax", f.safeColonistTax);
  row.Number("max_mines", f.maxMines);
  row.Number("max_factories", f.maxFactories);
}

// The natives' figures of listings 2, 4 and 6, which show them only where
// natives live: empty cells elsewhere.
void AddNativeFigures(RowBuilder& row, const PlanetFigures& f) {
  static constexpr const char* kColumns[] = {
      "max_native_clans",        "native_growth_hundredths", "native_income",
      "native_happiness_change", "safe_native_tax",          "native_safe_income",
      "natives_thousands",       "native_limit_thousands",   "natives_thousands_tenths"};
  if (!f.hasNatives) {
    // All nine columns still get a cell. Leaving them out would make the row shorter than the
    // header, and if this were the first row the columns would never be named.
    for (const char* column : kColumns) row.Empty(column);
    return;
  }
  // The figures are matched to kColumns by index, so a change in the list's order must be made
  // here as well.
  row.Number(kColumns[0], f.maxNativeClans);
  row.Number(kColumns[1], ShownDigits(f.nativeGrowth, 2));
  row.Number(kColumns[2], f.nativeIncome);
  row.Number(kColumns[3], f.nativeHappinessChange);
  row.Number(kColumns[4], f.safeNativeTax);
  row.Number(kColumns[5], f.nativeSafeIncome);
  row.Number(kColumns[6], f.nativeThousands);
  row.Number(kColumns[7], f.nativeLimitThousands);
  row.Number(kColumns[8], ShownDigits(f.nativeTenThousands, 1));
}

}  // namespace

DataTable PlanetData(const Game& game) {
  DataTable table;
  RowBuilder row(table);
  for (int id = 1; id <= kPlanets; ++id) {
    const auto& entry = game.planetTable[static_cast<std::size_t>(id)];
    if (!entry) continue;
    // Growth as the listing's section shows it: 0 among the scanned planets.
    const PlanetFigures& figures = FiguresOf(*entry, entry->owner() != game.currentPlayer);
    AddRecordFields(row, game, id, *entry, figures);
    AddColonistFigures(row, figures);
    AddNativeFigures(row, figures);
    row.End();
  }
  // The same three calls in the same order as in the loop, so the header does not depend on
  // whether there are rows. Id 1 merely has to be a valid index, as End drops the cells. For this
  // namesOnly must be set before End.
  if (table.rows.empty()) {
    row.namesOnly = true;
    const PlanetRecord none;
    const PlanetFigures figures;
    AddRecordFields(row, game, 1, none, figures);
    AddColonistFigures(row, figures);
    AddNativeFigures(row, figures);
    row.End();
  }
  return table;
}
