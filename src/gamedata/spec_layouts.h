#pragma once
// The shared specification files, the same for every player. Each record is
// held as the bytes read; fields keep their file offsets (s16 = signed 16-bit,
// little-endian).
//
// hullspec.dat  105 records of 60 bytes   HullSpec    hull type 1..105
// beamspec.dat   10 records of 36 bytes   BeamSpec    beam type 1..10
// torpspec.dat   10 records of 38 bytes   TorpSpec    torpedo type 1..10
// engspec.dat     9 records of 66 bytes   EngineSpec  engine type 1..9
// truehull.dat    one block of 440 bytes  TrueHullTable  player 1..11, slot 1..20
// planet.nm     500 records of 20 bytes   planet names: the listings' 15 bytes and the 5 after them

#include <array>
#include <cstdint>
#include <string_view>

#include "gamedata/little_endian.h"

constexpr int kPlayers = 11;  // players 1..11
constexpr int kHullTypes = 105;
constexpr int kHullSlots = 20;  // each player's hull types in truehull.dat
constexpr int kBeamTypes = 10;
constexpr int kTorpedoTypes = 10;
constexpr int kEngineTypes = 9;
constexpr int kPlanets = 500;
constexpr std::size_t kPlanetNameRecordSize = 20;
constexpr std::size_t kPlanetNameLength = 15;

// The name of a hull, engine, beam or torpedo type: the first bytes of its
// record, code page 437 padded with blanks. The reports' figures never use it;
// the data export and the fleet reports show it.
template <std::size_t N>
std::string_view SpecName(const std::array<std::uint8_t, N>& bytes, std::size_t length) {
  return {reinterpret_cast<const char*>(bytes.data()), length};
}

struct HullSpec {
  static constexpr std::size_t kSize = 60;
  static constexpr std::size_t kNameLength = 30;
  std::array<std::uint8_t, kSize> bytes{};
  std::string_view name() const { return SpecName(bytes, kNameLength); }
  // 30..33 not used
  std::int16_t mineralCost(int i) const { return ReadS16(bytes, 34 + 2 * i); }  // i = 0..2
  void set_mineralCost(int i, std::int16_t v) { WriteS16(bytes, 34 + 2 * i, v); }
  // 40..43 not used
  RECORD_S16(engineCount, 44)
  // 46..49 not used
  RECORD_S16(cargoCapacity, 50)
  // 52..57 not used
  RECORD_S16(megacreditCost, 58)
};

// Engines and beams share the used part of their layout.
template <std::size_t Size>
struct ComponentSpec {
  static constexpr std::size_t kSize = Size;
  static constexpr std::size_t kNameLength = 20;
  std::array<std::uint8_t, kSize> bytes{};
  std::string_view name() const { return SpecName(bytes, kNameLength); }
  RECORD_S16(megacreditCost, 20)
  std::int16_t mineralCost(int i) const { return ReadS16(bytes, 22 + 2 * i); }  // i = 0..2
  void set_mineralCost(int i, std::int16_t v) { WriteS16(bytes, 22 + 2 * i, v); }
  // 28.. not used
};
using EngineSpec = ComponentSpec<66>;
using BeamSpec = ComponentSpec<36>;

struct TorpSpec {
  static constexpr std::size_t kSize = 38;
  static constexpr std::size_t kNameLength = 20;
  std::array<std::uint8_t, kSize> bytes{};
  std::string_view name() const { return SpecName(bytes, kNameLength); }
  RECORD_S16(torpedoCost, 20)
  RECORD_S16(launcherMegacreditCost, 22)
  std::int16_t launcherMineralCost(int i) const { return ReadS16(bytes, 24 + 2 * i); }  // i = 0..2
  void set_launcherMineralCost(int i, std::int16_t v) { WriteS16(bytes, 24 + 2 * i, v); }
  // 30..37 not used
};

// hullTypes: kPlayers x kHullSlots s16, player-major; entry (p, k) at
// ((p-1) * kHullSlots + (k-1)) * 2.
struct TrueHullTable {
  static constexpr std::size_t kSize = 440;
  static_assert(kSize == std::size_t{kPlayers} * kHullSlots * 2);
  std::array<std::uint8_t, kSize> bytes{};
  std::int16_t hullType(int player, int slot) const {
    return ReadS16(bytes, static_cast<std::size_t>((player - 1) * kHullSlots + (slot - 1)) * 2);
  }
  void set_hullType(int player, int slot, std::int16_t v) {
    WriteS16(bytes, static_cast<std::size_t>((player - 1) * kHullSlots + (slot - 1)) * 2, v);
  }
};
