#include "gamedata/spec_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game_writer.h"
#include "gamedata/game.h"
#include "scratch_dir.h"

namespace {

// Each test works in a fresh directory of its own: the loaders read from the
// current directory.
class SpecLoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    for (int h = 1; h <= kHullTypes; ++h)
      written->hullSpecs[static_cast<std::size_t>(h)].set_megacreditCost(static_cast<std::int16_t>(h * 3));
    for (int b = 1; b <= kBeamTypes; ++b)
      written->beamSpecs[static_cast<std::size_t>(b)].set_mineralCost(2, static_cast<std::int16_t>(b + 40));
    for (int t = 1; t <= kTorpedoTypes; ++t)
      written->torpSpecs[static_cast<std::size_t>(t)].set_torpedoCost(static_cast<std::int16_t>(t * 7));
    for (int e = 1; e <= kEngineTypes; ++e)
      written->engineSpecs[static_cast<std::size_t>(e)].set_megacreditCost(
          static_cast<std::int16_t>(e + 100));
    written->trueHulls.set_hullType(1, 1, 17);
    written->trueHulls.set_hullType(11, 20, 104);
    for (int id = 1; id <= kPlanets; ++id)
      written->planetNames[static_cast<std::size_t>(id)] = MakePlanetName("World " + std::to_string(id));
    WriteSpecFiles(".", *written);
    WritePlanetNames(".", *written);
  }
  // Rewrites `name` with `size` bytes: cut short, or longer with filler bytes.
  static void Resize(const std::string& name, std::size_t size) {
    Bytes bytes = FileBytes(name);
    bytes.resize(size, 0x5A);
    WriteBytes(name, bytes);
  }
  static Bytes FileBytes(const std::string& name) {
    FILE* f = std::fopen(name.c_str(), "rb");
    Bytes bytes;
    for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
    return bytes;
  }
  ScratchDir scratch;
  InsideDir inside{scratch.path};
  std::unique_ptr<Game> written = std::make_unique<Game>();
  std::unique_ptr<Game> game = std::make_unique<Game>();
};

TEST_F(SpecLoaderTest, RecordIGoesToEntryI) {
  ASSERT_TRUE(LoadSpecFiles(*game));
  EXPECT_EQ(game->hullSpecs[1].megacreditCost(), 3);
  EXPECT_EQ(game->hullSpecs[105].megacreditCost(), 315);
  EXPECT_EQ(game->beamSpecs[10].mineralCost(2), 50);
  EXPECT_EQ(game->torpSpecs[4].torpedoCost(), 28);
  EXPECT_EQ(game->engineSpecs[9].megacreditCost(), 109);
  EXPECT_EQ(game->trueHulls.hullType(1, 1), 17);
  EXPECT_EQ(game->trueHulls.hullType(11, 20), 104);
  // Player 11, slot 20 is entry 10 * 20 + 19 = 219, at byte 438. The value 104 fits in the low
  // byte, which comes first.
  EXPECT_EQ(game->trueHulls.bytes[438], 104);  // the last entry sits at the block's end
}

TEST_F(SpecLoaderTest, FileSizes) {
  struct {
    const char* file;
    int size;
    bool loads;
  } cases[] = {
      {"hullspec.dat", 104 * 60, false},  // one record short
      {"hullspec.dat", 105 * 60 - 1, false},
      {"hullspec.dat", 106 * 60, true},  // extra records are ignored
      {"beamspec.dat", 9 * 36, false},
      {"beamspec.dat", 11 * 36, true},
      {"torpspec.dat", 10 * 38 - 1, false},
      {"torpspec.dat", 10 * 38 + 5, true},
      {"engspec.dat", 8 * 66, false},
      {"engspec.dat", 10 * 66, true},
      {"truehull.dat", 439, false},
      {"truehull.dat", 441, true},
      {"truehull.dat", 0, false},
  };
  for (const auto& c : cases) {
    WriteSpecFiles(".", *written);
    Resize(c.file, static_cast<std::size_t>(c.size));
    EXPECT_EQ(LoadSpecFiles(*game), c.loads) << c.file << " of " << c.size << " bytes";
  }
}

TEST_F(SpecLoaderTest, AnyMissingFileFails) {
  for (const char* file : {"hullspec.dat", "beamspec.dat", "torpspec.dat", "engspec.dat", "truehull.dat"}) {
    WriteSpecFiles(".", *written);
    // The assertion makes sure the file was there to remove, so a misspelt name cannot pass as a
    // missing file.
    ASSERT_EQ(unlink(file), 0);
    EXPECT_FALSE(LoadSpecFiles(*game)) << file;
  }
}

TEST_F(SpecLoaderTest, DirectoryInPlaceOfAFileFails) {
  // On POSIX systems a directory may open for reading and fail only when it is read, so this
  // covers a different failure from a missing file.
  ASSERT_EQ(unlink("engspec.dat"), 0);
  ASSERT_TRUE(std::filesystem::create_directory("engspec.dat"));
  EXPECT_FALSE(LoadSpecFiles(*game));
}

TEST_F(SpecLoaderTest, PlanetNameFileSizes) {
  struct {
    std::size_t size;
    bool loads;
  } cases[] = {
      {9999, false},                                // 499 records and part of the last
      {9980, false}, {10000, true}, {10020, true},  // a longer file is fine
      {0, false},
  };
  for (const auto& c : cases) {
    WritePlanetNames(".", *written);
    Resize("planet.nm", c.size);
    EXPECT_EQ(LoadPlanetNames(*game), c.loads) << c.size << " bytes";
  }
  ASSERT_EQ(unlink("planet.nm"), 0);
  EXPECT_FALSE(LoadPlanetNames(*game));
}

TEST_F(SpecLoaderTest, NamesKeepTheir15StoredBytes) {
  written->planetNames[1] = MakePlanetName("Vanta");
  written->planetNames[2] = MakePlanetName("Fifteen Letters");
  written->planetNames[500] = MakePlanetName(
      "Cara\xA4"
      "a");  // an 8-bit letter stays as stored
  WritePlanetNames(".", *written);
  // The five bytes after the name belong to the record, not to the name.
  Bytes bytes = FileBytes("planet.nm");
  for (std::size_t i = 15; i < 20; ++i) bytes[i] = 'X';
  WriteBytes("planet.nm", bytes);

  ASSERT_TRUE(LoadPlanetNames(*game));
  auto text = [&](int id) {
    const PlanetName& name = game->planetNames[static_cast<std::size_t>(id)];
    return std::string(name.begin(), name.end());
  };
  EXPECT_EQ(text(1), "Vanta          ");
  EXPECT_EQ(text(2), "Fifteen Letters");
  EXPECT_EQ(text(3), "World 3        ");
  EXPECT_EQ(text(500),
            "Cara\xA4"
            "a         ");
  // The data export gives the whole record: its last five bytes are kept apart.
  const PlanetNameEnd& end = game->planetNameEnds[1];
  EXPECT_EQ(std::string(end.begin(), end.end()), "XXXXX");
  const PlanetNameEnd& plain = game->planetNameEnds[2];
  EXPECT_EQ(std::string(plain.begin(), plain.end()), "     ");
}

// Entry 0 is a real entry, "none", while an index past either end gives "?". No files are
// involved, hence no fixture.
TEST(NameTablesTest, EntriesAndOutOfRange) {
  EXPECT_STREQ(nativeRaceNames[0], "none");
  EXPECT_STREQ(governmentNames[0], "none");
  EXPECT_STREQ(NativeRaceName(6), "Ins.");
  EXPECT_STREQ(NativeRaceName(9), "Sil.");
  EXPECT_STREQ(GovernmentName(9), "Unity");
  EXPECT_STREQ(NativeRaceName(10), "?");
  EXPECT_STREQ(GovernmentName(-1), "?");
}

}  // namespace
