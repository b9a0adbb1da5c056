#include "gamedata/spec_loader.h"

#include <algorithm>
#include <string>

#include "gamedata/file_names.h"
#include "gamedata/game.h"
#include "platform/game_files.h"

namespace {

// Reads `count` records into entries 1..count of `table`.
template <typename Spec, std::size_t N>
bool LoadRecords(const std::string& name, std::array<Spec, N>& table, std::size_t count) {
  auto bytes = ReadGameFile(name, count * Spec::kSize);
  if (!bytes || bytes->size() < count * Spec::kSize) return false;
  // The table needs at least count + 1 entries. For the 105 hulls the last record has i = 104,
  // starts at byte 6240 and goes to entry 105.
  for (std::size_t i = 0; i < count; ++i)
    std::copy_n(bytes->begin() + static_cast<std::ptrdiff_t>(i * Spec::kSize), Spec::kSize,
                table[i + 1].bytes.begin());
  return true;
}

bool LoadTrueHulls(TrueHullTable& trueHulls) {
  auto bytes = ReadGameFile(kTrueHullFile, TrueHullTable::kSize);
  if (!bytes || bytes->size() < TrueHullTable::kSize) return false;
  std::copy_n(bytes->begin(), TrueHullTable::kSize, trueHulls.bytes.begin());
  return true;
}

}  // namespace

bool LoadSpecFiles(Game& game) {
  bool ok = LoadRecords(kHullSpecFile, game.hullSpecs, kHullTypes);
  // The call stands left of && so that it runs even after an earlier failure; the other way round,
  // one bad file would keep the later ones from loading.
  ok = LoadRecords(kBeamSpecFile, game.beamSpecs, kBeamTypes) && ok;
  ok = LoadRecords(kTorpSpecFile, game.torpSpecs, kTorpedoTypes) && ok;
  ok = LoadRecords(kEngineSpecFile, game.engineSpecs, kEngineTypes) && ok;
  ok = LoadTrueHulls(game.trueHulls) && ok;
  return ok;
}

bool LoadPlanetNames(Game& game) {
  auto bytes = ReadGameFile(kPlanetNamesFile, kPlanets * kPlanetNameRecordSize);
  if (!bytes || bytes->size() < kPlanets * kPlanetNameRecordSize) return false;
  for (std::size_t i = 0; i < kPlanets; ++i) {
    auto record = bytes->begin() + static_cast<std::ptrdiff_t>(i * kPlanetNameRecordSize);
    std::copy_n(record, kPlanetNameLength, game.planetNames[i + 1].begin());
    std::copy_n(record + kPlanetNameLength, kPlanetNameRecordSize - kPlanetNameLength,
                game.planetNameEnds[i + 1].begin());
  }
  return true;
}
