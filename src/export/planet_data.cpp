#include "export/planet_data.h"

#include <string_view>

#include "economy/numeric_rules.h"
#include "economy/planet_economy.h"
#include "economy/tax_formulas.h"
#include "export/game_names.h"
#include "export/game_text.h"
#include "export/printed_decimal.h"
#include "gamedata/game.h"

namespace {


void AddRecordFields(RowBuilder& row, const Game& game, int id, const PlanetRecord& planet) {
  row.Number("id", id);
  row.Text("name", PlanetFullName(game, id));
  row.Number("owner", planet.owner());
  row.Flag("own", planet.owner() == game.currentPlayer);
  row.Flag("starbase", game.baseTable[static_cast<std::size_t>(id)].has_value());
  row.Number("build_base", planet.buildBaseFlag());
  const std::array<char, 3> code = planet.friendlyCode();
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
  row.Number("temperature", 100 - planet.temperatureCode());
}

// The colonists' figures of listings 2, 4 and 5; growth as the listing's
// section shows it (0 among the scanned planets).
void AddColonistFigures(RowBuilder& row, const PlanetRecord& planet, bool scanned) {
  row.Number("max_colonist_clans", MaxColonistClans(planet));
  row.Number("colonist_limit_hundreds", PrintedDecimal(ClimateFactor(planet) * 100, 1));
  row.Number("colonist_growth_hundredths", PrintedDecimal(ColonistGrowth(planet, scanned), 2));
  row.Number("colonist_income", ColonistIncome(planet));
  row.Number("colonist_happiness_change", ColonistHappinessChange(planet));
  row.Number("safe_colonist_tax", SafeColonistTax(planet));
  row.Number("max_mines", MaxMines(planet));
  row.Number("max_factories", MaxFactories(planet));
}

// The natives' figures of listings 2, 4 and 6, which show them only where
// natives live: empty cells elsewhere.
void AddNativeFigures(RowBuilder& row, const PlanetRecord& planet, bool scanned) {
  static constexpr const char* kColumns[] = {
      "max_native_clans",       "native_growth_hundredths", "native_income",
      "native_happiness_change", "safe_native_tax",         "native_safe_income",
      "natives_thousands",       "native_limit_thousands",  "natives_thousands_tenths"};
  if (planet.nativeClans() == 0) {
    for (const char* column : kColumns) row.Empty(column);
    return;
  }
  row.Number(kColumns[0], MaxNativeClans(planet));
  row.Number(kColumns[1], PrintedDecimal(NativeGrowth(planet, scanned), 2));
  row.Number(kColumns[2], NativeIncome(planet));
  row.Number(kColumns[3], NativeHappinessChange(planet));
  row.Number(kColumns[4], SafeNativeTax(planet));
  row.Number(kColumns[5], NativeSafeIncome(planet));
  row.Number(kColumns[6], RoundHalfEven(Extended(planet.nativeClans()) / 1000));
  row.Number(kColumns[7], RoundHalfEven(ClimateFactor(planet) * 156));
  row.Number(kColumns[8], PrintedDecimal(Extended(planet.nativeClans()) / 10000, 1));
}

}  // namespace

DataTable PlanetData(const Game& game) {
  DataTable table;
  RowBuilder row(table);
  for (int id = 1; id <= kPlanets; ++id) {
    const auto& entry = game.planetTable[static_cast<std::size_t>(id)];
    if (!entry) continue;
    const bool scanned = entry->owner() != game.currentPlayer;
    AddRecordFields(row, game, id, *entry);
    AddColonistFigures(row, *entry, scanned);
    AddNativeFigures(row, *entry, scanned);
    row.End();
  }
  if (table.rows.empty()) {
    row.namesOnly = true;
    PlanetRecord none;
    AddRecordFields(row, game, 1, none);
    AddColonistFigures(row, none, false);
    AddNativeFigures(row, none, false);
    row.End();
  }
  return table;
}
