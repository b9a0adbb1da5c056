/*
 * Checks the planet rows of the six layouts, mostly against golden lines, through WriteListingRow.
 * The fixture fills a Game with four planets chosen for their differences: long and short names,
 * with and without natives, with and without a base. Tests then change a record in place and write
 * its row again, which also relies on FiguresOf noticing that the record differs from the one it
 * kept. Many checks cut a row at fixed offsets, so they depend on the field widths of every column
 * to the left.
 */
#include "listings/listing_row.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "game_writer.h"
#include "gamedata/game.h"
#include "goldens.h"
#include "platform/fake/fake_platform.h"
#include "platform/io_result.h"
#include "platform/text_stream.h"
#include "test_records.h"

namespace {
// The test planets of goldens.h, as their records hold them once loaded.

// Planet 42: a starbase, a 15-letter name, natives of race 6 and government 6.
PlanetRecord Planet42() {
  PlanetRecord p;
  p.set_owner(3);
  p.set_planetId(42);
  p.set_friendlyCode("abc");
  p.set_mines(123);
  p.set_factories(45);
  p.set_defensePosts(6);
  const int mined[] = {1234, 56, 7, 0};
  const int ground[] = {1500, 250, 30000, 4};
  const int density[] = {50, 5, 99, 12};
  // The mineral constants index these arrays from 0, in the order N, T, D, M of the captions. The
  // third entry, 30000 at density 99, is therefore duranium and fills its field completely.
  for (int k = kFuel; k <= kMolybdenum; ++k) {
    p.set_mined(k, mined[k]);
    p.set_ground(k, ground[k]);
    p.set_density(k, static_cast<std::int16_t>(density[k]));
  }
  p.set_colonistClans(5432);
  p.set_supplies(789);
  p.set_megacredits(12345);
  p.set_colonistTax(7);
  p.set_nativeTax(3);
  p.set_colonistHappiness(95);
  p.set_nativeHappiness(88);
  p.set_nativeGovernment(6);
  p.set_nativeClans(34567);
  p.set_nativeRace(6);
  p.set_temperatureCode(37);
  return p;
}

// Planet 7: masked (friendly code three blanks, private fields 0), no natives,
// temperature code 105, a 5-letter name.
PlanetRecord Planet7() {
  PlanetRecord p;
  p.set_owner(5);
  p.set_planetId(7);
  p.set_friendlyCode("   ");
  const int mined[] = {10, 20, 30, 40};
  for (int k = kFuel; k <= kMolybdenum; ++k) p.set_mined(k, mined[k]);
  // Race and government are set while the native clans stay 0. Only the clans decide hasNatives,
  // so the rows of this planet must still end before the native columns.
  p.set_nativeRace(3);
  p.set_nativeGovernment(2);
  p.set_temperatureCode(105);
  return p;
}

// Planet 12: "planet A" of the economy layouts.
PlanetRecord Planet12() {
  PlanetRecord p = PlanetA();
  p.set_owner(3);
  p.set_planetId(12);
  p.set_friendlyCode("xyz");
  p.set_megacredits(300);
  p.set_supplies(40);
  return p;
}

// Planet 13: planet A without natives.
PlanetRecord Planet13() {
  PlanetRecord p = Planet12();
  // The new id has to be set, since Put files a record under its own id and would otherwise
  // replace planet 12.
  p.set_planetId(13);
  p.set_nativeClans(0);
  p.set_nativeRace(0);
  p.set_nativeGovernment(0);
  p.set_nativeTax(0);
  p.set_nativeHappiness(0);
  return p;
}

// GoogleTest builds a new fixture for each test, so a record changed in one test is back to its
// original values in the next.
class ListingRowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPlatform();
    // Long enough to be cut in the inventory rows: 12 characters leave "Cassiopeia N" in the short
    // layout.
    Put(Planet42(), "Cassiopeia Nova");
    Put(Planet7(), "Rigel");
    Put(Planet12(), "Aldebaran");
    Put(Planet13(), "Aldebaran");
    // The entry in baseTable is what puts " B " after the id; the other three planets have none.
    game.baseTable[42] = BaseRecord{};
    game.baseTable[42]->set_planetId(42);
  }
  // Stores record and name under the same index, because WriteListingRow looks up both with the
  // planet id it is given.
  void Put(const PlanetRecord& p, const std::string& name) {
    game.planetTable[static_cast<std::size_t>(p.planetId())] = p;
    game.planetNames[static_cast<std::size_t>(p.planetId())] = MakePlanetName(name);
  }
  // Opens a new stream for each call, so the result is a single row with its line break, or empty
  // when nothing was written.
  std::string Row(Layout layout, int planetId, bool scanned = false) {
    TextStream sink;
    OpenMemoryStream(sink);
    WriteListingRow(sink, game, layout, planetId, scanned);
    return sink.buffer;
  }
  Game game;
};

struct RowCase {
  Layout layout;
  int planetId;
  bool scanned;
  // Without the line break, which the comparison adds.
  std::string expected;
};

TEST_F(ListingRowTest, InventoryLayouts) {
  // Planet 7 gives the same complete row scanned or not, because the flag only enters the two
  // growth figures and the inventory layouts print neither.
  const RowCase cases[] = {
      {Layout::Complete, 42, false, golden::kRowComplete42},
      {Layout::Complete, 7, false, golden::kRowComplete7},
      {Layout::Complete, 7, true, golden::kRowComplete7},
      {Layout::Short, 42, false, golden::kRowShort42},
      {Layout::Short, 7, false, golden::kRowShort7},
      {Layout::Minerals, 42, false, golden::kRowMinerals42},
      {Layout::Minerals, 7, false, golden::kRowMinerals7},
      {Layout::Condensed, 42, false, golden::kRowCondensed42},
      {Layout::Condensed, 7, false, golden::kRowCondensed7},
  };
  for (const RowCase& c : cases)
    EXPECT_EQ(Row(c.layout, c.planetId, c.scanned), c.expected + "\r\n")
        << static_cast<int>(c.layout) << " " << c.planetId << " " << c.scanned;
}

TEST_F(ListingRowTest, EconomyLayouts) {
  // The alternative layout prints the growths and so has separate goldens for scanned planets. The
  // economy layout leaves them out and must give the same row both times.
  const RowCase cases[] = {
      {Layout::Alternative, 12, false, golden::kRowAlternative12},
      {Layout::Alternative, 12, true, golden::kRowAlternative12Scanned},
      {Layout::Alternative, 13, false, golden::kRowAlternative13},
      {Layout::Alternative, 13, true, golden::kRowAlternative13Scanned},
      {Layout::Economy, 12, false, golden::kRowEconomy12},
      {Layout::Economy, 12, true, golden::kRowEconomy12},
      {Layout::Economy, 13, false, golden::kRowEconomy13},
      {Layout::Economy, 13, true, golden::kRowEconomy13},
  };
  for (const RowCase& c : cases)
    EXPECT_EQ(Row(c.layout, c.planetId, c.scanned), c.expected + "\r\n")
        << static_cast<int>(c.layout) << " " << c.planetId << " " << c.scanned;
}

// Planet 12 at code 50 divides evenly in every column; these figures do not,
// so each column's own rounding shows: the economy layout's colonist limit
// (one decimal), natives and native limit in thousands (to even), and the
// alternative layout's growths (two decimals).
TEST_F(ListingRowTest, EconomyColumnsRoundFiguresThatDoNotDivide) {
  struct Case {
    const char* what;
    int temperatureCode;
    std::int32_t nativeClans;
    // Each text holds the full field with its leading blanks, as cut from the row.
    std::string colonistLimit, natives, nativeLimit, colonistGrowth, nativeGrowth;
  };
  // At code 50 the climate factor is 1, so the last two cases expect the plain limits 100.0 and
  // 156 and growths of 5/3 and 2; they differ in the native clans alone.
  const Case cases[] = {
      // sin 36 degrees = 0.5877853: 58.779, 91.694; 5/3 and 2 times it.
      {"code 20, 34.7 thousand natives", 20, 34700, "  58.8", "  35", "  92", "0.98", "1.18"},
      {"34.5 thousand natives go down to even", 50, 34500, " 100.0", "  34", " 156", "1.67", "2.00"},
      {"35.5 thousand natives go up to even", 50, 35500, " 100.0", "  36", " 156", "1.67", "2.00"},
  };
  for (const Case& c : cases) {
    // Changes the stored record directly. FiguresOf compares the record's bytes with its kept
    // copy, so the next row is worked out anew.
    game.planetTable[12]->set_temperatureCode(static_cast<std::int16_t>(c.temperatureCode));
    game.planetTable[12]->set_nativeClans(c.nativeClans);
    std::string economy = Row(Layout::Economy, 12);
    // Offset 13 is id 3, temperature 3, bar 1 and clans 6. The native part starts at 37, and race
    // 3, blank 1 and government 4 put the native thousands at 45.
    EXPECT_EQ(economy.substr(13, 6), c.colonistLimit) << c.what;
    EXPECT_EQ(economy.substr(45, 4), c.natives) << c.what;
    EXPECT_EQ(economy.substr(49, 4), c.nativeLimit) << c.what;
    std::string alternative = Row(Layout::Alternative, 12);
    // Offset 51 lies after the two blanks that follow the colonist limit. The native part starts
    // at 80, so its growth comes at 80 + 8 + 8 + 2 = 98.
    EXPECT_EQ(alternative.substr(51, 4), c.colonistGrowth) << c.what;
    EXPECT_EQ(alternative.substr(98, 4), c.nativeGrowth) << c.what;
  }
}

TEST_F(ListingRowTest, LineLengthsWhenEveryValueFits) {
  // A row without natives stops at the bar before them: the alternative row has 80 characters
  // instead of 148, and the economy row 37 instead of 79, counting the blank after its bar.
  const struct {
    Layout layout;
    int planetId;
    std::size_t length;
  } cases[] = {
      {Layout::Complete, 42, 156},   {Layout::Complete, 7, 123},  {Layout::Alternative, 12, 148},
      {Layout::Alternative, 13, 80}, {Layout::Short, 42, 77},     {Layout::Short, 7, 57},
      {Layout::Economy, 12, 79},     {Layout::Economy, 13, 37},   {Layout::Minerals, 42, 77},
      {Layout::Condensed, 42, 131},  {Layout::Condensed, 7, 116},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Row(c.layout, c.planetId).size(), c.length + 2) << static_cast<int>(c.layout);
}

// The expected rows below stand one literal a field, as the layouts give them.
// clang-format off
TEST_F(ListingRowTest, NegativeNativeHappinessInTheEconomyLayout) {
  game.planetTable[12]->set_nativeHappiness(-5);
  std::string row = Row(Layout::Economy, 12);
  // Offset 62 is where the native happiness starts: 37 + 8 for the names, 4 + 4 for the thousands,
  // 3 + 1 for the tax and 5 for the income.
  EXPECT_EQ(row.substr(62), "  -5" "   2" "   8" "  384" "\r\n");
}

TEST_F(ListingRowTest, ValuesWiderThanTheirFieldPushTheLineRight) {
  game.planetTable[42]->set_megacredits(1234567);
  // Seven digits in a field of six: the number is printed whole and the supplies start one
  // character later.
  EXPECT_EQ(Row(Layout::Short, 42).substr(0, 43), " 42" " B " "Cassiopeia N" " 123" "  45" "   6" "1234567" "   789");
  // A density of 100, which only a record built in memory holds (the loader
  // makes it 99), takes one character more than its field.
  game.planetTable[42]->set_density(kDuranium, 100);
  // The ground minerals normally start at 72; the seven-digit megacredits set above move them to
  // 73. In the condensed row they move from 68 to 69, while the minerals row shows no megacredits
  // and keeps them at 41.
  EXPECT_EQ(Row(Layout::Complete, 42).substr(73, 52),
            " 1500(50)" "  250( 5)" "30000(100)" "    4(12)" "|" "  5432" "  7" "  95" "|");
  EXPECT_EQ(Row(Layout::Minerals, 42).substr(41), " 1500(50)" "  250( 5)" "30000(100)" "    4(12)" "\r\n");
  EXPECT_EQ(Row(Layout::Condensed, 42).substr(69, 49),
            " 1500(50)" "  250( 5)" "30000(100)" "    4(12)" "|" "  5432" "  95" "|");
}

TEST_F(ListingRowTest, RaceAndGovernmentOutsideTheTablesPrintAQuestionMark) {
  game.planetTable[42]->set_nativeRace(12);
  game.planetTable[42]->set_nativeGovernment(-1);
  // The complete and condensed rows pad the "?" to the full field, so the later columns stay in
  // place.
  EXPECT_EQ(Row(Layout::Complete, 42).substr(123), "   34567" "        ?" "       ?" "  88" "  3" "%" "\r\n");
  // Here the names are not padded: two single characters stand where 3 and 4 are usual, so the tax
  // starts five characters earlier.
  EXPECT_EQ(Row(Layout::Short, 42).substr(57), "  34567" " " "?" " " "?" "  3" "%" "\r\n");
  EXPECT_EQ(Row(Layout::Condensed, 42).substr(116), " 3.5" "   ?" "   ?" " 88" "\r\n");
  // Shows first that planet 12 has names found in the tables, so the question marks below come
  // from the changed values.
  EXPECT_EQ(Row(Layout::Economy, 12).substr(37, 5), "Ins M");
  game.planetTable[12]->set_nativeRace(10);
  game.planetTable[12]->set_nativeGovernment(32767);
  EXPECT_EQ(Row(Layout::Economy, 12).substr(37, 3), "? ?");
  EXPECT_EQ(Row(Layout::Alternative, 12).substr(102, 16), "       ?       ?");
}
// clang-format on

TEST_F(ListingRowTest, OtherLayoutsWriteNothing) {
  for (int layout : {0, 7, -3}) EXPECT_EQ(Row(static_cast<Layout>(layout), 42), "") << layout;
}

// The tests that end a child process sit in a *DeathTest suite, labelled
// "death" in CTest.
using ListingRowDeathTest = ListingRowTest;

TEST_F(ListingRowDeathTest, FailedWriteEndsTheProgram) {
  // The error is already pending when the row is written, and the checked write must end the
  // program with its number, 5 for EIO on Linux.
  SetIoError(EIO);
  EXPECT_EXIT(Row(Layout::Short, 42), ::testing::ExitedWithCode(EIO), "I/O error 5");
}
}  // namespace
