/*
 * Tests the gate from the inside out: derivation and comparison on bare bytes, then the console
 * check against files in a scratch folder, and last the masking of planets built in memory. The
 * fake platform holds the typed lines, the screen and the forced error; the fixture resets it
 * before each test, and a test that checks twice resets it again in between. Screens are compared
 * whole, so the wording and order of the console output are tested too.
 */
#include "startup/password_gate.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "game_writer.h"
#include "gamedata/game.h"
#include "platform/fake/fake_platform.h"
#include "platform/io_result.h"
#include "scratch_dir.h"

namespace {

// Bytes after the text stay zero: "Vega" becomes four letters and six zeros, "" ten zeros. The
// text may have ten characters at most.
std::array<std::uint8_t, 10> Password(const std::string& text) {
  std::array<std::uint8_t, 10> p{};
  for (std::size_t i = 0; i < text.size(); ++i) p[i] = static_cast<std::uint8_t>(text[i]);
  return p;
}

TEST(PasswordGateTest, DerivationPairsByteIWithByte21MinusIAndWraps) {
  std::uint8_t b[20];
  // With 0x20 everywhere a pair gives 0x20 - 0x20 + 32 = 0x20, so p[2], left alone, shows 0x20 and
  // only the pairs set below differ.
  for (int i = 0; i < 20; ++i) b[i] = 0x20;
  b[0] = 0x61;                // b1 with b20 = 0x20 gives 0x61
  b[1] = 0x10, b[18] = 0x50;  // b2 with b19: 0x10 - 0x50 + 32 wraps to 0xE0
  b[9] = 0x33, b[10] = 0x53;  // b10 with b11: exceeding by 32 gives the zero byte
  auto p = DerivePassword(b);
  EXPECT_EQ(p[0], 0x61);
  EXPECT_EQ(p[1], 0xE0);
  EXPECT_EQ(p[9], 0x00);
  EXPECT_EQ(p[2], 0x20);
}

TEST(PasswordGateTest, AcceptanceRules) {
  struct {
    const char* stored;
    const char* entry;
    bool accepted;
  } cases[] = {
      {"Vega", "Vega", true},
      {"Vega", "Vegas", false},  // more than stored
      {"Vega", "Veg", false},    // a prefix
      {"Vega", "vega", false},   // letter case counts
      {"", "", true},            // empty entry opens only an all-zero password
      {"Vega", "", false},
      {"0123456789", "0123456789", true},
      {"0123456789", "0123456789X", false},  // 11 characters
  };
  for (const auto& c : cases)
    EXPECT_EQ(PasswordMatches(Password(c.stored), c.entry), c.accepted) << c.stored << " / " << c.entry;
}

class CheckPasswordTest : public testing::Test {
 protected:
  void SetUp() override { ResetPlatform(); }
  // Writes the file of player 5, cut to `size` bytes; `size` is an offset into the record and must
  // not exceed its length.
  static void WriteGen(const std::string& password, std::size_t size = GenRecord::kSize) {
    GenRecord gen;
    SetPassword(gen, password);
    WriteBytes("gen5.dat", Bytes(gen.bytes.begin(), gen.bytes.begin() + static_cast<std::ptrdiff_t>(size)));
  }
  // The order matters: `inside` needs the folder's path when it is built, and is destroyed before
  // the folder is.
  ScratchDir scratch;
  InsideDir inside{scratch.path};
};

// The stored word counts as no password, so just the empty line appears and no entry is read.
TEST_F(CheckPasswordTest, NoPasswordAsksNothing) {
  WriteGen("OPENACCESS");
  EXPECT_TRUE(CheckPassword(5));
  EXPECT_EQ(Fake().screen, "\r\n");
  EXPECT_TRUE(Fake().lineLimits.empty());
}

TEST_F(CheckPasswordTest, AsksAndHidesTheEntry) {
  WriteGen("nova");
  Fake().lines = {"nova"};
  EXPECT_TRUE(CheckPassword(5));
  EXPECT_EQ(Fake().screen, "\r\nPlease enter the password :\r\n<normal>");
  // The one line read was limited to kPasswordEntryLength characters.
  EXPECT_EQ(Fake().lineLimits, std::vector<std::size_t>{30});

  // The reset clears the fake but not the file on disk, so the second entry meets the same stored
  // password and fails by its capital letter alone.
  ResetPlatform();
  Fake().lines = {"Nova"};
  EXPECT_FALSE(CheckPassword(5));
}

TEST_F(CheckPasswordTest, ShortOrMissingGenFileIsReported) {
  // A file of 127 bytes is too short to give a password; player 6 has no file at all. Both end in
  // the same message, with no prompt.
  WriteGen("nova", 127);
  EXPECT_FALSE(CheckPassword(5));
  EXPECT_EQ(Fake().screen, "Data file not found !\r\n");
  ResetPlatform();
  EXPECT_FALSE(CheckPassword(6));
  EXPECT_EQ(Fake().screen, "Data file not found !\r\n");
}

TEST_F(CheckPasswordTest, ConsoleFailureFailsTheCheckWithoutEndingTheProgram) {
  WriteGen("OPENACCESS");
  // No entry is needed for this stored word, so only the console error can fail the check. It must
  // also be used up there, or a later I/O check would meet it.
  Fake().consoleWriteError = 5;
  EXPECT_FALSE(CheckPassword(5));
  EXPECT_EQ(PendingIoError(), 0);
}

TEST(MaskForeignPlanetsTest, OnlyTheExactSwitchWordMasksOtherPlayersPlanets) {
  // Gives each field that is masked a value other than its blank, and sets some that are not
  // masked. A field missed and a field blanked by mistake both show when the bytes are compared.
  auto planet = [](int id, int owner) {
    PlanetRecord p;
    p.set_planetId(static_cast<std::int16_t>(id));
    p.set_owner(static_cast<std::int16_t>(owner));
    p.set_friendlyCode("abc");
    p.set_mines(10);
    p.set_factories(20);
    p.set_defensePosts(30);
    p.set_colonistClans(40);
    p.set_supplies(50);
    p.set_megacredits(60);
    p.set_colonistTax(7);
    p.set_nativeTax(8);
    p.set_colonistHappiness(90);
    p.set_nativeHappiness(80);
    p.set_minedFuel(11);
    p.set_groundMolybdenum(12);
    p.set_densityDuranium(13);
    p.set_nativeClans(14);
    p.set_nativeRace(6);
    p.set_nativeGovernment(5);
    p.set_temperatureCode(33);
    p.set_buildBaseFlag(1);
    return p;
  };
  // The near misses differ from the switch word by letter case or one extra letter; an empty
  // argument and a folder name must not switch the mask on either.
  for (const char* argument : {"zephyr", "ZEPHYR", "zephyrs", "", "/games/one"}) {
    Game game;
    game.maskSwitch = IsMaskSwitch(argument);
    game.planetTable[1] = planet(1, 5);
    game.planetTable[2] = planet(2, 3);
    game.planetTable[3] = planet(3, 0);
    MaskForeignPlanets(game, 5);
    bool masked = std::string(argument) == "zephyr";
    EXPECT_EQ(game.planetTable[1]->bytes, planet(1, 5).bytes) << argument;
    // For player 5, planet 2 belongs to player 3 and planet 3 to nobody; both are masked, while
    // planet 1 keeps its bytes whatever the argument.
    for (int id : {2, 3}) {
      const PlanetRecord& p = *game.planetTable[static_cast<std::size_t>(id)];
      PlanetRecord expected = planet(id, id == 2 ? 3 : 0);
      if (masked) {
        expected.set_friendlyCode("   ");
        expected.set_mines(0);
        expected.set_factories(0);
        expected.set_defensePosts(0);
        expected.set_colonistClans(0);
        expected.set_supplies(0);
        expected.set_megacredits(0);
        expected.set_colonistTax(0);
        expected.set_nativeTax(0);
        expected.set_colonistHappiness(0);
        expected.set_nativeHappiness(0);
      }
      EXPECT_EQ(p.bytes, expected.bytes) << argument << " planet " << id;
    }
  }
}

}  // namespace
