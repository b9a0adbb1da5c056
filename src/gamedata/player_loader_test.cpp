#include "gamedata/player_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game_writer.h"
#include "gamedata/game.h"
#include "scratch_dir.h"

namespace {

// The clans serve as a payload that tells two records with the same id apart. The id is not
// checked, so that ids such as -3 or 501 can be written to a file.
PlanetRecord Planet(int id, int owner, int clans = 0) {
  PlanetRecord p;
  p.set_planetId(static_cast<std::int16_t>(id));
  p.set_owner(static_cast<std::int16_t>(owner));
  p.set_colonistClans(clans);
  return p;
}

BaseRecord Base(int planetId, int owner, int fighters = 0) {
  BaseRecord b;
  b.set_planetId(static_cast<std::int16_t>(planetId));
  b.set_owner(static_cast<std::int16_t>(owner));
  b.set_baseFighters(static_cast<std::int16_t>(fighters));
  return b;
}

ShipRecord Ship(int id, int owner, int megacredits = 0) {
  ShipRecord s;
  s.set_shipId(static_cast<std::int16_t>(id));
  s.set_owner(static_cast<std::int16_t>(owner));
  s.set_shipMegacredits(static_cast<std::int16_t>(megacredits));
  return s;
}

// A record file whose count says `count`, whatever records follow.
template <typename Record>
Bytes CountedFile(int count, const std::vector<Record>& records) {
  // Only the first two bytes change, low byte first: 3 becomes 03 00, and -1 wraps to 65535,
  // written as FF FF.
  Bytes bytes = RecordFileBytes(records);
  auto bits = static_cast<std::uint16_t>(count);
  bytes[0] = static_cast<std::uint8_t>(bits & 0xFF);
  bytes[1] = static_cast<std::uint8_t>(bits >> 8);
  return bytes;
}

// Walks the table from entry 0, so a record stored at 0 by mistake would show up too. The ids come
// out in ascending order whatever the order in the file, so expected lists must be written
// ascending.
template <typename Table>
std::vector<int> StoredIds(const Table& table) {
  std::vector<int> ids;
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i]) ids.push_back(static_cast<int>(i));
  return ids;
}

class PlayerLoaderTest : public testing::Test {
 protected:
  ScratchDir scratch;
  // Members are built in declaration order and destroyed in reverse: scratch must come first
  // because this one takes its path, and it ends while scratch still exists.
  InsideDir inside{scratch.path};
  std::unique_ptr<Game> game = std::make_unique<Game>();
};

TEST_F(PlayerLoaderTest, RecordCounts) {
  std::vector<PlanetRecord> two = {Planet(4, 1), Planet(9, 1)};
  Bytes cutShort = CountedFile(2, two);
  cutShort.pop_back();
  struct {
    const char* what;
    Bytes file;
    bool loads;
    std::vector<int> stored;
  } cases[] = {
      {"count 0", CountedFile<PlanetRecord>(0, {}), true, {}},
      {"count 0 with records after it", CountedFile(0, two), true, {}},
      {"count -1 with records after it", CountedFile(-1, two), true, {}},
      {"count 2", CountedFile(2, two), true, {4, 9}},
      {"count 1 of two records", CountedFile(1, two), true, {4}},
      {"count 3 with two records", CountedFile(3, two), false, {4, 9}},
      {"the last record one byte short", cutShort, false, {4}},
      {"one byte: no count", Bytes{1}, false, {}},
      {"empty file", Bytes{}, false, {}},
  };
  for (const auto& c : cases) {
    WriteBytes("pdata1.dat", c.file);
    EXPECT_EQ(LoadPlanets(*game, "pdata1.dat"), c.loads) << c.what;
    EXPECT_EQ(StoredIds(game->planetTable), c.stored) << c.what;
  }
}

TEST_F(PlayerLoaderTest, MissingFilesFail) {
  GenRecord gen;
  EXPECT_FALSE(LoadPlanets(*game, "pdata3.dat"));
  EXPECT_FALSE(LoadShips(*game, "ship3.dat"));
  EXPECT_FALSE(LoadBases(*game, "bdata3.dat"));
  EXPECT_FALSE(LoadGenFile("gen3.dat", gen));
}

TEST_F(PlayerLoaderTest, PlanetsAreStoredByIdWhateverTheirOwner) {
  WriteBytes("pdata2.dat", RecordFileBytes(std::vector<PlanetRecord>{
                               Planet(500, 2, 11), Planet(1, 0, 22), Planet(77, 5, 33), Planet(0, 2, 44),
                               Planet(501, 2, 55), Planet(-3, 2, 66), Planet(250, 2, 77)}));
  ASSERT_TRUE(LoadPlanets(*game, "pdata2.dat"));  // ids outside 1..500 are skipped, not fatal
  EXPECT_EQ(StoredIds(game->planetTable), (std::vector<int>{1, 77, 250, 500}));
  EXPECT_EQ(game->planetTable[500]->colonistClans(), 11);
  EXPECT_EQ(game->planetTable[1]->owner(), 0);
  EXPECT_EQ(game->planetTable[77]->owner(), 5);
  EXPECT_EQ(game->planetTable[250]->colonistClans(), 77);
}

TEST_F(PlayerLoaderTest, LoadPlanetsEmptiesTheTableFirst) {
  // Planet 30 is put in the table directly and is absent from the file, so it can survive only if
  // the loader fails to empty the table.
  game->planetTable[30] = Planet(30, 1);
  WriteBytes("pdata1.dat", RecordFileBytes(std::vector<PlanetRecord>{Planet(31, 1)}));
  ASSERT_TRUE(LoadPlanets(*game, "pdata1.dat"));
  EXPECT_EQ(StoredIds(game->planetTable), std::vector<int>{31});
}

TEST_F(PlayerLoaderTest, ALaterDuplicateReplacesTheEarlierRecord) {
  // The two records of each pair differ in owner and payload; neither owner is 0, so both are
  // eligible and file order decides.
  WriteBytes("pdata1.dat", RecordFileBytes(std::vector<PlanetRecord>{Planet(8, 1, 100), Planet(8, 3, 200)}));
  WriteBytes("ship1.dat", RecordFileBytes(std::vector<ShipRecord>{Ship(8, 1, 100), Ship(8, 3, 200)}));
  WriteBytes("bdata1.dat", RecordFileBytes(std::vector<BaseRecord>{Base(8, 1, 10), Base(8, 3, 20)}));
  ASSERT_TRUE(LoadPlanets(*game, "pdata1.dat"));
  ASSERT_TRUE(LoadShips(*game, "ship1.dat"));
  ASSERT_TRUE(LoadBases(*game, "bdata1.dat"));
  EXPECT_EQ(game->planetTable[8]->colonistClans(), 200);
  EXPECT_EQ(game->shipTable[8]->shipMegacredits(), 200);
  EXPECT_EQ(game->baseTable[8]->baseFighters(), 20);
}

TEST_F(PlayerLoaderTest, DensityOfExactly100IsStoredAs99) {
  struct {
    int stored;
    int loaded;
  } cases[] = {{100, 99}, {101, 101}, {99, 99}, {0, 0}, {-100, -100}, {356, 356}};
  for (const auto& c : cases) {
    for (int k = kFuel; k <= kMolybdenum; ++k) {
      PlanetRecord p = Planet(12, 1);
      for (int other = kFuel; other <= kMolybdenum; ++other) p.set_density(other, 100);
      p.set_density(k, static_cast<std::int16_t>(c.stored));
      WriteBytes("pdata1.dat", RecordFileBytes(std::vector<PlanetRecord>{p}));
      ASSERT_TRUE(LoadPlanets(*game, "pdata1.dat"));
      const PlanetRecord& loaded = *game->planetTable[12];
      for (int other = kFuel; other <= kMolybdenum; ++other)
        EXPECT_EQ(loaded.density(other), other == k ? c.loaded : 99)
            << "stored " << c.stored << ", mineral " << k;
      // Nothing but the density words changes.
      PlanetRecord expected = p;
      for (int other = kFuel; other <= kMolybdenum; ++other)
        expected.set_density(other, loaded.density(other));
      EXPECT_EQ(loaded.bytes, expected.bytes);
    }
  }
}

TEST_F(PlayerLoaderTest, ShipsAndBasesOfOwner0AreSkipped) {
  ShipRecord marked = Ship(6, 2);
  marked.bytes[57] = 100;  // the planets' density rule does not touch ships
  WriteBytes("ship2.dat",
             RecordFileBytes(std::vector<ShipRecord>{Ship(5, 0, 1), marked, Ship(7, 9, 3), Ship(0, 2),
                                                     Ship(501, 2), Ship(500, 4, 4)}));
  WriteBytes("bdata2.dat", RecordFileBytes(std::vector<BaseRecord>{Base(5, 0), Base(6, 2, 12), Base(7, 4, 13),
                                                                   Base(501, 2), Base(1, 2, 14)}));
  ASSERT_TRUE(LoadShips(*game, "ship2.dat"));
  ASSERT_TRUE(LoadBases(*game, "bdata2.dat"));
  EXPECT_EQ(StoredIds(game->shipTable), (std::vector<int>{6, 7, 500}));
  EXPECT_EQ(game->shipTable[6]->bytes, marked.bytes);
  EXPECT_EQ(game->shipTable[500]->shipMegacredits(), 4);
  EXPECT_EQ(StoredIds(game->baseTable), (std::vector<int>{1, 6, 7}));
  EXPECT_EQ(game->baseTable[7]->baseFighters(), 13);
}

TEST_F(PlayerLoaderTest, AnOwner0RecordDoesNotRemoveAnEarlierOne) {
  // The second record is skipped before it touches entry 20, so the payload stays 5 and does not
  // become 6. With any other owner it would have replaced the first.
  WriteBytes("ship1.dat", RecordFileBytes(std::vector<ShipRecord>{Ship(20, 1, 5), Ship(20, 0, 6)}));
  ASSERT_TRUE(LoadShips(*game, "ship1.dat"));
  ASSERT_TRUE(game->shipTable[20]);
  EXPECT_EQ(game->shipTable[20]->shipMegacredits(), 5);
}

TEST_F(PlayerLoaderTest, ShipsAndBasesKeepWhatTheTableHeld) {
  // These entries are in neither file and must survive, unlike planet 30 in the planets' test. A
  // caller that reloads ships or bases has to empty the tables itself, or old records mix with new
  // ones.
  game->shipTable[40] = Ship(40, 1);
  game->baseTable[41] = Base(41, 1);
  WriteBytes("ship1.dat", RecordFileBytes(std::vector<ShipRecord>{Ship(2, 1)}));
  WriteBytes("bdata1.dat", RecordFileBytes(std::vector<BaseRecord>{Base(3, 1)}));
  ASSERT_TRUE(LoadShips(*game, "ship1.dat"));
  ASSERT_TRUE(LoadBases(*game, "bdata1.dat"));
  EXPECT_EQ(StoredIds(game->shipTable), (std::vector<int>{2, 40}));
  EXPECT_EQ(StoredIds(game->baseTable), (std::vector<int>{3, 41}));
}

TEST_F(PlayerLoaderTest, ShortShipAndBaseFilesFail) {
  // The counts promise one record more than each file holds: three against two ships, two against
  // one base. The loads fail but leave the records they did read.
  WriteBytes("ship1.dat", CountedFile(3, std::vector<ShipRecord>{Ship(1, 1), Ship(2, 1)}));
  WriteBytes("bdata1.dat", CountedFile(2, std::vector<BaseRecord>{Base(1, 1)}));
  EXPECT_FALSE(LoadShips(*game, "ship1.dat"));
  EXPECT_FALSE(LoadBases(*game, "bdata1.dat"));
  EXPECT_EQ(StoredIds(game->shipTable), (std::vector<int>{1, 2}));
  EXPECT_EQ(StoredIds(game->baseTable), std::vector<int>{1});
}

TEST_F(PlayerLoaderTest, GenFileNeeds157Bytes) {
  Bytes bytes(200);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
  struct {
    std::size_t size;
    bool loads;
  } cases[] = {{0, false}, {156, false}, {157, true}, {200, true}};
  for (const auto& c : cases) {
    WriteBytes("gen1.dat", Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.size)));
    GenRecord gen;
    EXPECT_EQ(LoadGenFile("gen1.dat", gen), c.loads) << c.size << " bytes";
    if (c.loads) {
      EXPECT_TRUE(std::equal(gen.bytes.begin(), gen.bytes.end(), bytes.begin())) << c.size << " bytes";
    }
  }
  GenRecord gen;
  ASSERT_TRUE(LoadGenFile("gen1.dat", gen));
  EXPECT_EQ(gen.turnNumber(), static_cast<std::int16_t>(153 | 154 << 8));  // bytes 153, 154
}

TEST_F(PlayerLoaderTest, FreeTablesAfterAFailedLoadReleasesWhatItStored) {
  // A count of 5 with fewer records makes the three loads fail part way, with records already in
  // the tables.
  WriteBytes("pdata1.dat", CountedFile(5, std::vector<PlanetRecord>{Planet(1, 1), Planet(2, 1)}));
  WriteBytes("ship1.dat", CountedFile(5, std::vector<ShipRecord>{Ship(3, 1)}));
  WriteBytes("bdata1.dat", CountedFile(5, std::vector<BaseRecord>{Base(4, 1)}));
  EXPECT_FALSE(LoadPlanets(*game, "pdata1.dat"));
  EXPECT_FALSE(LoadShips(*game, "ship1.dat"));
  EXPECT_FALSE(LoadBases(*game, "bdata1.dat"));
  // Without this check the test would also pass if the failed load had stored nothing for
  // FreeTables to release.
  ASSERT_FALSE(StoredIds(game->planetTable).empty());
  FreeTables(*game);
  EXPECT_TRUE(StoredIds(game->planetTable).empty());
  EXPECT_TRUE(StoredIds(game->shipTable).empty());
  EXPECT_TRUE(StoredIds(game->baseTable).empty());
}

}  // namespace
