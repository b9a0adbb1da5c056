#include "fleet/fleet_reports.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "gamedata/game.h"
#include "output/output_device.h"
#include "platform/fake/fake_platform.h"
#include "scratch_dir.h"
#include "test_records.h"

namespace {

constexpr int kPlayer = 4;

void SetBytes(std::uint8_t* bytes, const std::string& text, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i)
    bytes[i] = static_cast<std::uint8_t>(i < text.size() ? text[i] : ' ');
}

std::unique_ptr<Game> FleetGame() {
  auto game = std::make_unique<Game>();
  game->currentPlayer = kPlayer;
  game->genData.set_turnNumber(42);
  SetTestParts(*game);
  SetBytes(game->hullSpecs[1].bytes.data(), "Long Hauler 1 of many words", HullSpec::kNameLength);
  return game;
}

ShipRecord Warship(std::int16_t id, std::int16_t owner) {
  ShipRecord ship;
  ship.set_shipId(id);
  ship.set_owner(owner);
  ship.set_hullType(1);
  ship.set_engineType(1);
  ship.set_beamType(1);
  ship.set_beamCount(2);
  ship.set_cargoClans(3);
  ship.set_cargoBlock2({1, 2, 3, 4, 5, 6});
  ship.set_shipMegacredits(100);
  return ship;
}

std::string FileOf(const FleetSheet& sheet) {
  ScratchDir scratch;
  ReportSink sink;
  OpenFileSink(sink, scratch.path + "/sheet.txt");
  WriteFleetSheet(sink, sheet);
  std::ifstream in(scratch.path + "/sheet.txt", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ShipsSheet, RowsInTheirColumnsOwnValuedForeignNot) {
  auto game = FleetGame();
  game->shipTable[5] = Warship(5, kPlayer);
  game->shipTable[300] = Warship(300, 7);
  FleetSheet sheet = ShipsSheet(*game);
  // id, owner, the hull's first 13 letters, engine, beams 2 of type 1, no
  // launchers or bays, then clans 3 + 5, fuel 1, minerals 2 + 3 + 4,
  // supplies 6, 100 MC and the value 280 + 2 x 98 + 2 x 10.
  const std::string cargo = "     8    1     9    6   100";
  ASSERT_EQ(sheet.ownRows.size(), 1u);
  EXPECT_EQ(sheet.ownRows[0], "  5  4 Long Hauler 1  1  2  1  0  0   0    0" + cargo + "    496");
  ASSERT_EQ(sheet.foreignRows.size(), 1u);
  EXPECT_EQ(sheet.foreignRows[0], "300  7 Long Hauler 1  1  2  1  0  0   0    0" + cargo);
  EXPECT_EQ(sheet.totals, "    total of 1 own ship                     " + cargo + "    496");
  EXPECT_EQ(sheet.foreignCaption, "Foreign ships :");
  EXPECT_EQ(sheet.ownRows[0].size(), 79u);
}

TEST(ShipsSheet, HeadingsStandOverTheirColumns) {
  auto game = FleetGame();
  FleetSheet sheet = ShipsSheet(*game);
  EXPECT_EQ(sheet.headings[0].substr(0, 10), "turn :  42");
  const std::string& names = sheet.headings[1];
  EXPECT_EQ(names.size(), 79u);
  // The last letter of a column name ends where its figures end.
  struct Column {
    const char* name;
    std::size_t end;  // 1-based last column
  };
  for (Column c : {Column{"ID", 3}, Column{"Eng", 23}, Column{"ammo", 44}, Column{"clans", 50},
                   Column{"MC", 72}, Column{"value", 79}})
    EXPECT_EQ(names.find(c.name) + std::string(c.name).size(), c.end) << c.name;
  EXPECT_EQ(sheet.headings[0].find("beams") + 5, 29u);
  EXPECT_EQ(sheet.headings[0].size(), 72u);
  EXPECT_EQ(names.find("Hull"), 7u);
}

TEST(BasesSheet, RowsInTheirColumnsOwnValuedForeignNot) {
  auto game = FleetGame();
  game->planetNames[3] = {'V', 'a', 'n', 't', 'a', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 'x', 'y'};
  BaseRecord own;
  own.set_planetId(3);
  own.set_owner(kPlayer);
  own.set_baseDefense(10);
  for (int i = 1; i <= 4; ++i) own.set_techLevel(i, static_cast<std::int16_t>(i));
  own.set_baseFighters(5);
  own.set_storedEngines(1, 2);
  own.set_storedHulls(1, 1);
  own.set_storedTorpedoes(1, 7);
  game->trueHulls.set_hullType(kPlayer, 1, 1);
  BaseRecord foreign = own;
  foreign.set_planetId(9);
  foreign.set_owner(2);
  game->baseTable[3] = own;
  game->baseTable[9] = foreign;
  game->planetNames[9].fill(' ');
  FleetSheet sheet = BasesSheet(*game);
  ASSERT_EQ(sheet.ownRows.size(), 1u);
  // 3486 + 0 + 100 + 300 + 600 for the levels + 130 + 100; stored: two
  // engines of 98, a hull of 280, seven torpedoes of 24.
  EXPECT_EQ(sheet.ownRows[0],
            "  3  4 Vanta          10  1  2  3  4   5    2    1    0    0    7   4716    644");
  EXPECT_EQ(sheet.foreignRows.at(0), "  9  2                10  1  2  3  4   5    2    1    0    0    7");
  EXPECT_EQ(sheet.totals, "    total of 1 own base                5    2    1    0    0    7   4716    644");
  EXPECT_EQ(sheet.totals.size(), sheet.ownRows[0].size());
  EXPECT_EQ(sheet.headings[1].size(), 79u);
  EXPECT_EQ(sheet.foreignCaption, "Foreign bases :");
}

TEST(FleetSheet, FileHoldsHeadingsRowsTotalsCaptionAndAnEmptyLine) {
  FleetSheet sheet;
  sheet.headings[0] = "turn :  42";
  sheet.headings[1] = " ID";
  sheet.ownRows = {"  1", "  2"};
  sheet.totals = "total";
  sheet.foreignCaption = "Foreign ships :";
  sheet.foreignRows = {"  9"};
  EXPECT_EQ(FileOf(sheet), "turn :  42\r\n ID\r\n  1\r\n  2\r\ntotal\r\n\r\nForeign ships :\r\n  9\r\n\r\n");
  sheet.ownRows.clear();
  sheet.foreignRows.clear();
  EXPECT_EQ(FileOf(sheet), "turn :  42\r\n ID\r\ntotal\r\n\r\nForeign ships :\r\n\r\n");
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(FleetSheet, TheScreenPagesWithTheHeadingsOnEveryPage) {
  FleetSheet sheet;
  sheet.headings[0] = "turn :  42";
  sheet.headings[1] = "HEADING";
  for (int i = 0; i < 30; ++i) sheet.ownRows.push_back("ROW");
  sheet.totals = "total";
  sheet.foreignCaption = "Foreign ships :";
  struct Case {
    const char* keys;
    std::size_t rows, pages;
    bool closing;
  };
  // 10 lines: the headings, 6 rows, the prompt and the cursor's row.
  for (Case c : {Case{"kkkkkk", 30, 6, true}, Case{"kq", 12, 2, false}}) {
    ResetPlatform();
    Fake().windowSizes = {{10, 80, false}};
    Fake().keys = Keys(c.keys);
    ReportSink sink;
    OpenConsoleStream(sink.stream);
    sink.device = OutputDevice::Screen;
    WriteFleetSheet(sink, sheet);
    EXPECT_EQ(Count(Fake().screen, "ROW"), c.rows) << c.keys;
    EXPECT_EQ(Count(Fake().screen, "HEADING"), c.pages) << c.keys;
    EXPECT_EQ(Count(Fake().screen, "... press a key\r\n"), c.closing ? 1u : 0u) << c.keys;
  }
}

}  // namespace
