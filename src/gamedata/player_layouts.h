#pragma once
// The records of a player's files, held byte for byte as read; every field
// keeps its file offset (s16 / s32 = signed little-endian 16 / 32 bits).
//
// pdataN.dat, bdataN.dat, shipN.dat: s16 recordCount, then recordCount
// records of 85 (PlanetRecord), 156 (BaseRecord) or 107 (ShipRecord) bytes.
// genN.dat: its first 157 bytes are the GenRecord.

#include <array>
#include <cstdint>

#include "gamedata/little_endian.h"

// Minerals in the order of the mined, ground and density fields: indexes of
// those fields and of every table of the four, so plain numbers.
constexpr int kFuel = 0;
constexpr int kTritanium = 1;
constexpr int kDuranium = 2;
constexpr int kMolybdenum = 3;

// The races of a planet's nativeRace field, named as nativeRaceNames prints
// them. A file may hold any other value.
enum class NativeRace : std::int16_t { None = 0, Hum, Bov, Rept, Avian, Amor, Ins, Amph, Ghip, Sil };

// The s16 recordCount that opens pdataN.dat, bdataN.dat and shipN.dat.
struct RecordCountField {
  static constexpr std::size_t kSize = 2;
  std::array<std::uint8_t, kSize> bytes{};
  RECORD_S16(recordCount, 0)
};

struct PlanetRecord {
  static constexpr std::size_t kSize = 85;
  std::array<std::uint8_t, kSize> bytes{};
  RECORD_S16(owner, 0)
  RECORD_S16(planetId, 2)
  // friendlyCode: 3 characters at 4
  RECORD_S16(mines, 7)
  RECORD_S16(factories, 9)
  RECORD_S16(defensePosts, 11)
  RECORD_S32(minedFuel, 13)
  RECORD_S32(minedTritanium, 17)
  RECORD_S32(minedDuranium, 21)
  RECORD_S32(minedMolybdenum, 25)
  RECORD_S32(colonistClans, 29)
  RECORD_S32(supplies, 33)
  RECORD_S32(megacredits, 37)
  RECORD_S32(groundFuel, 41)
  RECORD_S32(groundTritanium, 45)
  RECORD_S32(groundDuranium, 49)
  RECORD_S32(groundMolybdenum, 53)
  RECORD_S16(densityFuel, 57)
  RECORD_S16(densityTritanium, 59)
  RECORD_S16(densityDuranium, 61)
  RECORD_S16(densityMolybdenum, 63)
  RECORD_S16(colonistTax, 65)
  RECORD_S16(nativeTax, 67)
  RECORD_S16(colonistHappiness, 69)
  RECORD_S16(nativeHappiness, 71)
  RECORD_S16(nativeGovernment, 73)
  RECORD_S32(nativeClans, 75)
  RECORD_S16(nativeRace, 79)
  RECORD_S16(temperatureCode, 81)
  RECORD_S16(buildBaseFlag, 83)

  bool nativesAre(NativeRace race) const { return nativeRace() == static_cast<std::int16_t>(race); }

  static constexpr std::size_t kFriendlyCodeOffset = 4;
  std::array<char, 3> friendlyCode() const {
    return {static_cast<char>(bytes[kFriendlyCodeOffset]), static_cast<char>(bytes[kFriendlyCodeOffset + 1]),
            static_cast<char>(bytes[kFriendlyCodeOffset + 2])};
  }
  void set_friendlyCode(const char code[3]) {
    for (std::size_t i = 0; i < 3; ++i) bytes[kFriendlyCodeOffset + i] = static_cast<std::uint8_t>(code[i]);
  }
  // Mineral k (kFuel .. kMolybdenum) of the mined, ground and density fields.
  std::int32_t mined(int k) const { return ReadS32(bytes, 13 + 4 * k); }
  void set_mined(int k, std::int32_t v) { WriteS32(bytes, 13 + 4 * k, v); }
  std::int32_t ground(int k) const { return ReadS32(bytes, 41 + 4 * k); }
  void set_ground(int k, std::int32_t v) { WriteS32(bytes, 41 + 4 * k, v); }
  std::int16_t density(int k) const { return ReadS16(bytes, 57 + 2 * k); }
  void set_density(int k, std::int16_t v) { WriteS16(bytes, 57 + 2 * k, v); }
};

struct BaseRecord {
  static constexpr std::size_t kSize = 156;
  std::array<std::uint8_t, kSize> bytes{};
  RECORD_S16(planetId, 0)
  RECORD_S16(owner, 2)
  RECORD_S16(baseDefense, 4)
  // 6..7 not used
  // Element indexes are 1-based as in the layout: techLevels 1..4,
  // storedEngines 1..9, storedHulls 1..20, storedBeams / storedLaunchers /
  // storedTorpedoes 1..10.
  std::int16_t techLevel(int i) const { return ReadS16(bytes, 8 + 2 * (i - 1)); }
  void set_techLevel(int i, std::int16_t v) { WriteS16(bytes, 8 + 2 * (i - 1), v); }
  std::int16_t storedEngines(int e) const { return ReadS16(bytes, 16 + 2 * (e - 1)); }
  void set_storedEngines(int e, std::int16_t v) { WriteS16(bytes, 16 + 2 * (e - 1), v); }
  std::int16_t storedHulls(int k) const { return ReadS16(bytes, 34 + 2 * (k - 1)); }
  void set_storedHulls(int k, std::int16_t v) { WriteS16(bytes, 34 + 2 * (k - 1), v); }
  std::int16_t storedBeams(int b) const { return ReadS16(bytes, 74 + 2 * (b - 1)); }
  void set_storedBeams(int b, std::int16_t v) { WriteS16(bytes, 74 + 2 * (b - 1), v); }
  std::int16_t storedLaunchers(int t) const { return ReadS16(bytes, 94 + 2 * (t - 1)); }
  void set_storedLaunchers(int t, std::int16_t v) { WriteS16(bytes, 94 + 2 * (t - 1), v); }
  std::int16_t storedTorpedoes(int t) const { return ReadS16(bytes, 114 + 2 * (t - 1)); }
  void set_storedTorpedoes(int t, std::int16_t v) { WriteS16(bytes, 114 + 2 * (t - 1), v); }
  RECORD_S16(baseFighters, 134)
  // 136..155 not used
};

// Six s16 values: fuel, tritanium, duranium, molybdenum, colonist clans, supplies.
struct CargoBlock {
  std::int16_t fuel, tritanium, duranium, molybdenum, clans, supplies;
};

struct ShipRecord {
  static constexpr std::size_t kSize = 107;
  std::array<std::uint8_t, kSize> bytes{};
  RECORD_S16(shipId, 0)
  RECORD_S16(owner, 2)
  // 4..16 not used
  RECORD_S16(engineType, 17)
  RECORD_S16(hullType, 19)
  RECORD_S16(beamType, 21)
  RECORD_S16(beamCount, 23)
  RECORD_S16(fighterBays, 25)
  RECORD_S16(torpedoType, 27)
  RECORD_S16(ammunition, 29)
  RECORD_S16(launcherCount, 31)
  // 33..42 not used
  RECORD_S16(cargoClans, 43)
  // 45..64 not used
  RECORD_S16(cargoFuel, 65)
  RECORD_S16(cargoTritanium, 67)
  RECORD_S16(cargoDuranium, 69)
  RECORD_S16(cargoMolybdenum, 71)
  RECORD_S16(cargoSupplies, 73)
  // cargoBlock1 at 75, 87..88 not used, cargoBlock2 at 89, 101..104 not used
  RECORD_S16(shipMegacredits, 105)

  CargoBlock cargoBlock1() const { return BlockAt(75); }
  CargoBlock cargoBlock2() const { return BlockAt(89); }
  void set_cargoBlock1(const CargoBlock& b) { SetBlockAt(75, b); }
  void set_cargoBlock2(const CargoBlock& b) { SetBlockAt(89, b); }

 private:
  CargoBlock BlockAt(std::size_t o) const {
    return {ReadS16(bytes, o),     ReadS16(bytes, o + 2), ReadS16(bytes, o + 4),
            ReadS16(bytes, o + 6), ReadS16(bytes, o + 8), ReadS16(bytes, o + 10)};
  }
  void SetBlockAt(std::size_t o, const CargoBlock& b) {
    const std::int16_t values[6] = {b.fuel, b.tritanium, b.duranium, b.molybdenum, b.clans, b.supplies};
    for (int i = 0; i < 6; ++i) WriteS16(bytes, o + 2 * static_cast<std::size_t>(i), values[i]);
  }
};

struct GenRecord {
  static constexpr std::size_t kSize = 157;
  static constexpr std::size_t kPasswordOffset = 108;
  static constexpr std::size_t kPasswordLength = 20;
  std::array<std::uint8_t, kSize> bytes{};
  // 0..107 not used; passwordBytes 108..127; 128..152 not used
  RECORD_S16(turnNumber, 153)
  // 155..156 not used
};

static_assert(sizeof(PlanetRecord) == 85 && sizeof(BaseRecord) == 156 && sizeof(ShipRecord) == 107 &&
              sizeof(GenRecord) == 157);
