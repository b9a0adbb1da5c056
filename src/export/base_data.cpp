/*
 * Builds the starbase table by passing one RowBuilder through AddBase for each filled entry of
 * game.baseTable, in that table's order. AddBase names a column with each value it writes and
 * closes the row with End. Own and foreign bases go through the same sequence of names, so the
 * cells of different rows line up.
 */
#include "export/base_data.h"

#include <string>

#include "analysis/fleet_pass.h"
#include "export/game_names.h"
#include "gamedata/game.h"

namespace {

// Column names made once: "stored_engines_1" and the like.
struct Columns {
  // Entry 0 holds the name for part number 1, so lookups subtract one: engine 1 is engines[0],
  // "stored_engines_1".
  std::vector<std::string> engines, hullNames, hulls, beams, launchers, torpedoes;
  Columns() {
    for (int e = 1; e <= kEngineTypes; ++e) engines.push_back("stored_engines_" + std::to_string(e));
    for (int k = 1; k <= kHullSlots; ++k) {
      hullNames.push_back("hull_slot_" + std::to_string(k));
      hulls.push_back("stored_hulls_" + std::to_string(k));
    }
    for (int t = 1; t <= kBeamTypes; ++t) beams.push_back("stored_beams_" + std::to_string(t));
    for (int t = 1; t <= kTorpedoTypes; ++t) {
      launchers.push_back("stored_launchers_" + std::to_string(t));
      torpedoes.push_back("stored_torpedoes_" + std::to_string(t));
    }
  }
};

// The hull type of `owner`'s slot k, 0 for an owner outside the table.
int SlotHullType(const Game& game, int owner, int slot) {
  // Owners outside 1 to kPlayers never reach the hull table; their slots get type 0.
  if (owner < 1 || owner > kPlayers) return 0;
  return game.trueHulls.hullType(owner, slot);
}

void AddBase(RowBuilder& row, const Game& game, const BaseRecord& base) {
  // Built on the first call and unchanged afterwards, so the c_str() pointers handed to the row
  // stay valid until the program ends.
  static const Columns columns;
  const bool own = base.owner() == game.currentPlayer;
  row.Number("planet_id", base.planetId());
  row.Text("planet_name", PlanetFullName(game, base.planetId()));
  row.Number("owner", base.owner());
  row.Flag("own", own);
  row.Number("defense", base.baseDefense());
  static constexpr const char* kTech[] = {"tech_level_1", "tech_level_2", "tech_level_3", "tech_level_4"};
  for (int i = 1; i <= 4; ++i) row.Number(kTech[i - 1], base.techLevel(i));
  row.Number("fighters", base.baseFighters());
  for (int e = 1; e <= kEngineTypes; ++e)
    row.Number(columns.engines[static_cast<std::size_t>(e - 1)].c_str(), base.storedEngines(e));
  for (int k = 1; k <= kHullSlots; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    row.Text(columns.hullNames[i].c_str(), HullName(game, SlotHullType(game, base.owner(), k)));
    row.Number(columns.hulls[i].c_str(), base.storedHulls(k));
  }
  for (int t = 1; t <= kBeamTypes; ++t)
    row.Number(columns.beams[static_cast<std::size_t>(t - 1)].c_str(), base.storedBeams(t));
  for (int t = 1; t <= kTorpedoTypes; ++t)
    row.Number(columns.launchers[static_cast<std::size_t>(t - 1)].c_str(), base.storedLaunchers(t));
  for (int t = 1; t <= kTorpedoTypes; ++t)
    row.Number(columns.torpedoes[static_cast<std::size_t>(t - 1)].c_str(), base.storedTorpedoes(t));
  // The analysis page values the player's own bases only.
  if (own) {
    row.Number("value", StarbaseValue(base));
    row.Number("stored_value", StoredPartsValue(game, base));
  } else {
    // A foreign base still names both value columns, which keeps its row as wide as an own one.
    row.Empty("value");
    row.Empty("stored_value");
  }
  row.End();
}

}  // namespace

DataTable BaseData(const Game& game) {
  DataTable table;
  RowBuilder row(table);
  for (const auto& entry : game.baseTable)
    if (entry) AddBase(row, game, *entry);
  // With no base loaded, a default record goes through AddBase with namesOnly set, so the column
  // names come from the same code as in a filled table.
  if (table.rows.empty()) {
    row.namesOnly = true;
    AddBase(row, game, BaseRecord{});
  }
  return table;
}
