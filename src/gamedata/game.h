#pragma once
// Everything the reports read: the static tables loaded at start (the same
// for every player) and the chosen player's records. One plain struct, passed
// by reference, so tests build their own.

#include <array>
#include <optional>

#include "gamedata/player_layouts.h"
#include "gamedata/spec_layouts.h"

// A planet's name: the first 15 bytes of its planet.nm record, as stored.
using PlanetName = std::array<char, kPlanetNameLength>;
// The last 5 bytes of the record: no listing shows them, the data export
// gives the whole name.
using PlanetNameEnd = std::array<char, kPlanetNameRecordSize - kPlanetNameLength>;

struct Game {
  // Static tables; entry 0 of each is unused so that type numbers index directly.
  std::array<HullSpec, kHullTypes + 1> hullSpecs{};
  std::array<BeamSpec, kBeamTypes + 1> beamSpecs{};
  std::array<TorpSpec, kTorpedoTypes + 1> torpSpecs{};
  std::array<EngineSpec, kEngineTypes + 1> engineSpecs{};
  TrueHullTable trueHulls{};
  std::array<PlanetName, kPlanets + 1> planetNames{};
  std::array<PlanetNameEnd, kPlanets + 1> planetNameEnds{};

  // The chosen player's records, indexed 1..500 by planet id, by the id of the
  // planet a base stands at, and by ship id.
  std::array<std::optional<PlanetRecord>, kPlanets + 1> planetTable{};
  std::array<std::optional<BaseRecord>, kPlanets + 1> baseTable{};
  std::array<std::optional<ShipRecord>, kPlanets + 1> shipTable{};
  GenRecord genData{};

  std::array<bool, kPlayers + 1> playerPresent{};  // index 1..kPlayers
  int currentPlayer = 0;                           // 0..kPlayers, 0 = none
  bool maskSwitch = false;                         // the first argument is the masking switch word
};

// The built-in name tables, indexed 0..9 by nativeRace and nativeGovernment.
extern const std::array<const char*, 10> nativeRaceNames;
extern const std::array<const char*, 10> governmentNames;

// The name-table entry for `index`, or "?" outside 0..9.
const char* NativeRaceName(int index);
const char* GovernmentName(int index);
