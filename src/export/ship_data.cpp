/*
 * Makes one row per ship entry, in the table's order. AddShip both fills the row and names the
 * columns, so each ship has to pass through the same sequence of columns. If there are no ships, a
 * default record goes through it once for the names alone.
 */
#include "export/ship_data.h"

#include "analysis/fleet_pass.h"
#include "export/game_names.h"
#include "gamedata/game.h"

namespace {

void AddBlock(RowBuilder& row, const char* const (&columns)[6], const CargoBlock& block) {
  // Listed in the order of the column names, which AddBlock pairs with the values by position.
  const std::int16_t values[] = {block.fuel,       block.tritanium, block.duranium,
                                 block.molybdenum, block.clans,     block.supplies};
  for (std::size_t i = 0; i < 6; ++i) row.Number(columns[i], values[i]);
}

void AddShip(RowBuilder& row, const Game& game, const ShipRecord& ship) {
  const bool own = ship.owner() == game.currentPlayer;
  row.Number("id", ship.shipId());
  row.Number("owner", ship.owner());
  row.Flag("own", own);
  row.Number("hull_type", ship.hullType());
  // The name is empty for a type outside the hull table, such as 300 in a smaller table, so the
  // type number beside it still tells what the record held. Engines, beams and torpedoes are
  // written the same way.
  row.Text("hull", HullName(game, ship.hullType()));
  row.Number("engine_type", ship.engineType());
  row.Text("engine", EngineName(game, ship.engineType()));
  row.Number("beam_type", ship.beamType());
  row.Text("beam", BeamName(game, ship.beamType()));
  row.Number("beam_count", ship.beamCount());
  row.Number("torpedo_type", ship.torpedoType());
  row.Text("torpedo", TorpedoName(game, ship.torpedoType()));
  row.Number("launcher_count", ship.launcherCount());
  row.Number("fighter_bays", ship.fighterBays());
  row.Number("ammunition", ship.ammunition());
  row.Number("cargo_fuel", ship.cargoFuel());
  row.Number("cargo_tritanium", ship.cargoTritanium());
  row.Number("cargo_duranium", ship.cargoDuranium());
  row.Number("cargo_molybdenum", ship.cargoMolybdenum());
  row.Number("cargo_clans", ship.cargoClans());
  row.Number("cargo_supplies", ship.cargoSupplies());
  static constexpr const char* kBlock1[] = {"block1_fuel",       "block1_tritanium", "block1_duranium",
                                            "block1_molybdenum", "block1_clans",     "block1_supplies"};
  static constexpr const char* kBlock2[] = {"block2_fuel",       "block2_tritanium", "block2_duranium",
                                            "block2_molybdenum", "block2_clans",     "block2_supplies"};
  AddBlock(row, kBlock1, ship.cargoBlock1());
  AddBlock(row, kBlock2, ship.cargoBlock2());
  row.Number("megacredits", ship.shipMegacredits());
  row.Text("kind", IsFreighter(ship) ? "freighter" : "warship");
  // The analysis page values the player's own ships only.
  if (own)
    row.Number("value", ShipValue(game, ship));
  else
    row.Empty("value");
  row.End();
}

}  // namespace

DataTable ShipData(const Game& game) {
  DataTable table;
  RowBuilder row(table);
  for (const auto& entry : game.shipTable)
    if (entry) AddShip(row, game, *entry);
  // Rows are missing here only when no entry was filled; namesOnly must be set before AddShip,
  // which ends the row itself.
  if (table.rows.empty()) {
    row.namesOnly = true;
    AddShip(row, game, ShipRecord{});
  }
  return table;
}
