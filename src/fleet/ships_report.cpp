#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/fleet_pass.h"
#include "fleet/fleet_reports.h"
#include "fleet/sheet_headings.h"
#include "gamedata/game.h"
#include "output/field_format.h"

// Columns: id 3, owner 3, a blank and the hull's name 13, engine 3, beams and
// their type 3 + 3, launchers and their type 3 + 3, fighter bays 4, ammunition
// 5, then the cargo aboard with both cargo blocks: clans 6, fuel 5, the three
// building minerals together 6, supplies 5, megacredits 6; own ships end with
// their value 7: 79 characters.

namespace {

constexpr std::size_t kHullNameShown = 13;

// What a ship carries, its own cargo and both blocks.
struct Cargo {
  std::int64_t clans = 0, fuel = 0, minerals = 0, supplies = 0, megacredits = 0;
};

Cargo CargoOf(const ShipRecord& ship) {
  const CargoBlock one = ship.cargoBlock1();
  const CargoBlock two = ship.cargoBlock2();
  Cargo cargo;
  cargo.clans = ship.cargoClans() + one.clans + two.clans;
  cargo.fuel = ship.cargoFuel() + one.fuel + two.fuel;
  cargo.minerals = std::int64_t{ship.cargoTritanium()} + ship.cargoDuranium() + ship.cargoMolybdenum() +
                   one.tritanium + one.duranium + one.molybdenum + two.tritanium + two.duranium +
                   two.molybdenum;
  cargo.supplies = ship.cargoSupplies() + one.supplies + two.supplies;
  cargo.megacredits = ship.shipMegacredits();
  return cargo;
}

std::string_view HullNameShown(const Game& game, int hullType) {
  if (hullType < 1 || hullType > kHullTypes) return {};
  return game.hullSpecs[static_cast<std::size_t>(hullType)].name().substr(0, kHullNameShown);
}

void AppendCargo(LineBuffer& line, const Cargo& cargo) {
  AppendInt(line, cargo.clans, 6);
  AppendInt(line, cargo.fuel, 5);
  AppendInt(line, cargo.minerals, 6);
  AppendInt(line, cargo.supplies, 5);
  AppendInt(line, cargo.megacredits, 6);
}

std::string ShipRow(const Game& game, const ShipRecord& ship, bool own) {
  LineBuffer line;
  AppendInt(line, ship.shipId(), 3);
  AppendInt(line, ship.owner(), 3);
  Append(line, ' ');
  std::string_view hull = HullNameShown(game, ship.hullType());
  Append(line, hull);
  Append(line, std::string(kHullNameShown - hull.size(), ' '));
  AppendInt(line, ship.engineType(), 3);
  AppendInt(line, ship.beamCount(), 3);
  AppendInt(line, ship.beamType(), 3);
  AppendInt(line, ship.launcherCount(), 3);
  AppendInt(line, ship.torpedoType(), 3);
  AppendInt(line, ship.fighterBays(), 4);
  AppendInt(line, ship.ammunition(), 5);
  AppendCargo(line, CargoOf(ship));
  if (own) AppendInt(line, ShipValue(game, ship), 7);
  return std::string(Text(line));
}

}  // namespace

FleetSheet ShipsSheet(const Game& game) {
  FleetSheet sheet;
  sheet.headings[0] = TurnHeading(game, {{"beams", 29}, {"torps", 35}, {"cargo aboard, both blocks", 72}});
  sheet.headings[1] = ColumnHeading({{"ID", 3},
                                     {"Pl", 3},
                                     {" Hull", -14},
                                     {"Eng", 3},
                                     {"n", 3},
                                     {"ty", 3},
                                     {"n", 3},
                                     {"ty", 3},
                                     {"bay", 4},
                                     {"ammo", 5},
                                     {"clans", 6},
                                     {"fuel", 5},
                                     {"T+D+M", 6},
                                     {"supp", 5},
                                     {"MC", 6},
                                     {"value", 7}});
  Cargo total;
  std::int64_t value = 0;
  int count = 0;
  for (const auto& entry : game.shipTable) {
    if (!entry) continue;
    if (entry->owner() == game.currentPlayer) {
      sheet.ownRows.push_back(ShipRow(game, *entry, true));
      Cargo cargo = CargoOf(*entry);
      total.clans += cargo.clans;
      total.fuel += cargo.fuel;
      total.minerals += cargo.minerals;
      total.supplies += cargo.supplies;
      total.megacredits += cargo.megacredits;
      value += ShipValue(game, *entry);
      ++count;
    } else {
      sheet.foreignRows.push_back(ShipRow(game, *entry, false));
    }
  }
  LineBuffer line;
  std::string label = "    total of " + std::to_string(count) + (count == 1 ? " own ship" : " own ships");
  Append(line, label);
  if (label.size() < 44) Append(line, std::string(44 - label.size(), ' '));
  AppendCargo(line, total);
  AppendInt(line, value, 7);
  sheet.totals = std::string(Text(line));
  sheet.foreignCaption = "Foreign ships :";
  return sheet;
}
