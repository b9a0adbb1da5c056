#pragma once
// The figures of one run of the analysis report, filled by the planet, ship
// and starbase passes and completed by DeriveScores. Every field is signed
// 32-bit; the mineral arrays are indexed in the order of the planet record's
// mineral fields (kFuel .. kMolybdenum).

#include <array>
#include <cstdint>

using MineralSums = std::array<std::int32_t, 4>;

struct AnalysisTotals {
  std::int32_t planetCount = 0;
  std::int32_t nativePlanetCount = 0;
  std::int32_t colonizedCount = 0;
  std::int32_t baseCount = 0;
  std::int32_t warshipCount = 0;
  std::int32_t freighterCount = 0;
  std::int32_t freighterCapacity = 0;
  std::int32_t mines = 0;
  std::int32_t factories = 0;
  std::int32_t defensePosts = 0;
  std::int32_t colonistClans = 0;
  std::int32_t supplies = 0;
  std::int32_t megacredits = 0;
  MineralSums mined{};
  MineralSums ground{};
  MineralSums richPlanetCount{};  // planets with more than 1000 in the ground
  MineralSums densitySum{};       // densities of those planets
  MineralSums production{};       // per-turn mining
  std::int32_t income = 0;
  std::int32_t nativeQuality = 0;
  std::int32_t planetScore = 0;
  std::int32_t baseScore = 0;
  std::int32_t warshipScore = 0;
  std::int32_t freighterScore = 0;
  std::int32_t storageScore = 0;
  std::int32_t totalScore = 0;
  std::int32_t usedScore = 0;
  std::int32_t growth = 0;
};
