/*
 * Builds small games by hand and checks the tables made from them, cell by cell and by column
 * name. TestGame supplies the player, the turn and the parts; a test then puts records into the
 * planet, ship or base table, calls the maker and reads the result through Cell, Number, Text and
 * IsEmpty. Several tests pair an own record with a copy under another owner, so a difference
 * between the two rows comes from ownership.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/fleet_pass.h"
#include "export/base_data.h"
#include "export/empire_data.h"
#include "export/planet_data.h"
#include "export/ship_data.h"
#include "gamedata/game.h"
#include "test_records.h"

namespace {

constexpr int kPlayer = 4;

// The cell of `column` in row `row`.
const DataValue& Cell(const DataTable& table, std::size_t row, const std::string& column) {
  // Finds the column by its name in the header, so the tests do not depend on column order. The
  // at() calls throw if the row is missing or shorter than the header.
  for (std::size_t i = 0; i < table.columns.size(); ++i)
    if (table.columns[i] == column) return table.rows.at(row).at(i);
  // ADD_FAILURE marks the test as failed but does not stop it, so a cell must still be returned.
  // It is static because the function returns a reference.
  ADD_FAILURE() << "no column " << column;
  static const DataValue none;
  return none;
}

std::int64_t Number(const DataTable& table, std::size_t row, const std::string& column) {
  const auto* number = std::get_if<std::int64_t>(&Cell(table, row, column));
  EXPECT_NE(number, nullptr) << column;
  return number ? *number : -999999;
}

std::string Text(const DataTable& table, std::size_t row, const std::string& column) {
  const auto* text = std::get_if<std::string>(&Cell(table, row, column));
  EXPECT_NE(text, nullptr) << column;
  return text ? *text : "";
}

// An unknown column also reads as empty here, but Cell has already failed the test by then.
bool IsEmpty(const DataTable& table, std::size_t row, const std::string& column) {
  return std::holds_alternative<std::monostate>(Cell(table, row, column));
}

// The name is filled with blanks to 20 bytes and split as the game holds it, 15 bytes and then 5:
// "Full Twenty Letters!" becomes "Full Twenty Let" and "ters!". The name must not be longer than
// 20 bytes, or the unsigned subtraction wraps round.
void SetName(Game& game, int planetId, const std::string& name) {
  std::string record = name + std::string(20 - name.size(), ' ');
  std::copy_n(record.begin(), 15, game.planetNames[static_cast<std::size_t>(planetId)].begin());
  std::copy_n(record.begin() + 15, 5, game.planetNameEnds[static_cast<std::size_t>(planetId)].begin());
}

std::unique_ptr<Game> TestGame() {
  auto game = std::make_unique<Game>();
  game->currentPlayer = kPlayer;
  game->genData.set_turnNumber(42);
  SetTestParts(*game);
  return game;
}

TEST(PlanetData, ListingFiguresOfPlanetAInBothSections) {
  auto game = TestGame();
  PlanetRecord own = PlanetA();
  own.set_planetId(12);
  own.set_owner(kPlayer);
  // Copied before the id and owner change, so the two planets differ in nothing else.
  PlanetRecord scanned = own;
  scanned.set_planetId(13);
  scanned.set_owner(1);
  game->planetTable[12] = own;
  game->planetTable[13] = scanned;
  SetName(*game, 12, "Full Twenty Letters!");
  DataTable table = PlanetData(*game);
  ASSERT_EQ(table.rows.size(), 2u);
  // The economy listings' edge cases of planet A.
  struct Figure {
    const char* column;
    std::int64_t own, scanned;
  };
  // The real figures stand as digits without their point: a growth of 1.67 is 167 in a column of
  // hundredths. The two growth columns are 0 for the scanned planet, the other figures being equal
  // for both. Planet 12 gives row 0 and planet 13 row 1, as rows come in id order.
  const Figure figures[] = {
      {"max_colonist_clans", 100000, 100000},
      {"colonist_limit_hundreds", 1000, 1000},
      {"colonist_growth_hundredths", 167, 0},
      {"colonist_income", 50, 50},
      {"colonist_happiness_change", 1, 1},
      {"safe_colonist_tax", 12, 12},
      {"max_native_clans", 156000, 156000},
      {"native_growth_hundredths", 200, 0},
      {"native_income", 240, 240},
      {"native_happiness_change", 2, 2},
      {"safe_native_tax", 8, 8},
      {"native_safe_income", 384, 384},
      {"natives_thousands", 20, 20},
      {"native_limit_thousands", 156, 156},
      {"natives_thousands_tenths", 20, 20},
      {"max_mines", 269, 269},  // 200 + sqrt(4800)
      {"max_factories", 170, 170},
      {"temperature", 50, 50},
      {"own", 1, 0},
      {"owner", kPlayer, 1},
  };
  for (const Figure& f : figures) {
    EXPECT_EQ(Number(table, 0, f.column), f.own) << f.column;
    EXPECT_EQ(Number(table, 1, f.column), f.scanned) << f.column;
  }
  EXPECT_EQ(Text(table, 0, "name"), "Full Twenty Letters!");
  EXPECT_EQ(Text(table, 0, "native_race"), "Ins.");
  EXPECT_EQ(Text(table, 0, "native_government"), "Mon.");
}

TEST(PlanetData, NoNativesLeavesTheirFiguresEmpty) {
  auto game = TestGame();
  PlanetRecord planet = PlanetA();
  planet.set_planetId(7);
  // Without native clans the nine calculated native figures are empty, while native_clans, a field
  // of the record itself, is still the number 0. The colonists' figures do not change.
  planet.set_nativeClans(0);
  game->planetTable[7] = planet;
  DataTable table = PlanetData(*game);
  for (const char* column : {"max_native_clans", "native_growth_hundredths", "native_income",
                             "native_happiness_change", "safe_native_tax", "native_safe_income",
                             "natives_thousands", "native_limit_thousands", "natives_thousands_tenths"})
    EXPECT_TRUE(IsEmpty(table, 0, column)) << column;
  EXPECT_EQ(Number(table, 0, "native_clans"), 0);
  EXPECT_EQ(Number(table, 0, "max_colonist_clans"), 100000);
}

TEST(PlanetData, AStarbaseAndTheFlagOfOneToBeBuilt) {
  auto game = TestGame();
  for (int id : {3, 4}) {
    PlanetRecord planet;
    planet.set_planetId(static_cast<std::int16_t>(id));
    planet.set_owner(kPlayer);
    planet.set_buildBaseFlag(id == 4 ? 1 : 0);
    // A comma and a quote pass into the table unchanged; quoting is left to the CSV and JSON
    // writers.
    planet.set_friendlyCode("a,\"");
    game->planetTable[static_cast<std::size_t>(id)] = planet;
  }
  // The base table is indexed by planet id, and a default record is enough because the starbase
  // column asks only whether an entry exists. Planet 4 has the build flag but no base, so the two
  // columns must differ.
  game->baseTable[3] = BaseRecord{};
  DataTable table = PlanetData(*game);
  EXPECT_EQ(Number(table, 0, "starbase"), 1);
  EXPECT_EQ(Number(table, 1, "starbase"), 0);
  EXPECT_EQ(Number(table, 0, "build_base"), 0);
  EXPECT_EQ(Number(table, 1, "build_base"), 1);
  EXPECT_EQ(Text(table, 0, "friendly_code"), "a,\"");
}

TEST(DataTables, EveryTableHasItsHeaderWithoutRows) {
  auto game = TestGame();
  for (const DataTable& table : {PlanetData(*game), ShipData(*game), BaseData(*game)}) {
    EXPECT_TRUE(table.rows.empty());
    // With no rows, these names can only have come from a row that was built for its names and
    // dropped.
    EXPECT_GT(table.columns.size(), 10u);
  }
  // The empire table has its one row even for a game without planets, so its cells are counted
  // against the header instead.
  DataTable empire = EmpireData(*game);
  ASSERT_EQ(empire.rows.size(), 1u);
  EXPECT_EQ(empire.rows[0].size(), empire.columns.size());
  EXPECT_EQ(Number(empire, 0, "turn"), 42);
  EXPECT_EQ(Number(empire, 0, "planets"), 0);
}

TEST(ShipData, PartsByNameAndTheValueOfOwnShipsOnly) {
  auto game = TestGame();
  std::string hullName = "Long Hauler 1";
  std::copy(hullName.begin(), hullName.end(), game->hullSpecs[1].bytes.begin());
  // Filled up with blanks to the name's full length; the table must show the name without them.
  for (std::size_t i = hullName.size(); i < HullSpec::kNameLength; ++i) game->hullSpecs[1].bytes[i] = ' ';
  ShipRecord own;
  own.set_shipId(5);
  own.set_owner(kPlayer);
  own.set_hullType(1);
  own.set_engineType(1);
  own.set_beamType(1);
  own.set_beamCount(2);
  // Six different numbers in the order fuel, tritanium, duranium, molybdenum, clans, supplies, so
  // swapped columns would show.
  own.set_cargoBlock2({1, 2, 3, 4, 5, 6});
  ShipRecord foreign = own;
  foreign.set_shipId(9);
  foreign.set_owner(7);
  foreign.set_hullType(300);  // outside the table: no name
  game->shipTable[5] = own;
  game->shipTable[9] = foreign;
  DataTable table = ShipData(*game);
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(Text(table, 0, "hull"), "Long Hauler 1");
  EXPECT_EQ(Text(table, 0, "kind"), "warship");
  EXPECT_EQ(Number(table, 0, "value"), 496);  // 280 + 2 x 98 + 2 x 10
  // The column must agree with the analysis code's own valuation, not just with the number worked
  // out by hand.
  EXPECT_EQ(Number(table, 0, "value"), ShipValue(*game, own));
  EXPECT_EQ(Number(table, 0, "block2_fuel"), 1);
  EXPECT_EQ(Number(table, 0, "block2_clans"), 5);
  EXPECT_EQ(Number(table, 0, "block2_supplies"), 6);
  EXPECT_EQ(Number(table, 1, "owner"), 7);
  EXPECT_EQ(Text(table, 1, "hull"), "");
  EXPECT_TRUE(IsEmpty(table, 1, "value"));
}

TEST(BaseData, HullSlotsAreTheOwnersAndOwnBasesAreValued) {
  auto game = TestGame();
  // Slot 1 means hull 1 for player 4 and hull 2 for player 7. The foreign base must therefore show
  // "Ark", which proves that the slot is looked up by the base's owner and not by the current
  // player.
  game->trueHulls.set_hullType(kPlayer, 1, 1);
  game->trueHulls.set_hullType(7, 1, 2);
  std::string name = "Ark";
  std::copy(name.begin(), name.end(), game->hullSpecs[2].bytes.begin());
  BaseRecord own;
  own.set_planetId(3);
  own.set_owner(kPlayer);
  for (int i = 1; i <= 4; ++i) own.set_techLevel(i, 1);
  own.set_storedHulls(1, 2);
  // The copy keeps the tech levels and stored hulls, so its empty values are due to the owner
  // alone.
  BaseRecord foreign = own;
  foreign.set_planetId(8);
  foreign.set_owner(7);
  game->baseTable[3] = own;
  game->baseTable[8] = foreign;
  SetName(*game, 8, "Vor");
  DataTable table = BaseData(*game);
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(Number(table, 0, "value"), 3486);
  EXPECT_EQ(Number(table, 0, "stored_value"), 560);  // two of hull 1, 280 each
  EXPECT_EQ(Number(table, 0, "stored_hulls_1"), 2);
  EXPECT_EQ(Text(table, 1, "hull_slot_1"), "Ark");
  EXPECT_EQ(Text(table, 1, "planet_name"), "Vor");
  EXPECT_TRUE(IsEmpty(table, 1, "value"));
  EXPECT_TRUE(IsEmpty(table, 1, "stored_value"));
}

}  // namespace
