#include "gamedata/player_loader.h"

#include <algorithm>
#include <new>
#include <type_traits>

#include "gamedata/game.h"
#include "platform/game_files.h"

namespace {

// The most a file can hold under its s16 record count.
template <typename Record>
constexpr std::size_t kMostBytes = RecordCountField::kSize + 32767 * Record::kSize;

// Reads the count and the counted records; `store` takes each one. False when
// the file cannot be read or holds fewer records than its count promises.
template <typename Record, typename Store>
bool LoadRecordFile(const std::string& fileName, Store store) {
  auto bytes = ReadGameFile(fileName, kMostBytes<Record>);
  if (!bytes || bytes->size() < RecordCountField::kSize) return false;
  RecordCountField count;
  std::copy_n(bytes->begin(), RecordCountField::kSize, count.bytes.begin());
  std::size_t offset = RecordCountField::kSize;
  for (int i = 0; i < count.recordCount(); ++i) {
    if (bytes->size() - offset < Record::kSize) return false;
    Record record;
    std::copy_n(bytes->begin() + static_cast<std::ptrdiff_t>(offset), Record::kSize, record.bytes.begin());
    offset += Record::kSize;
    store(record);
  }
  return true;
}

bool InTable(int id) { return id >= 1 && id <= kPlanets; }

// Empties a table by writing every entry afresh, never reading it first:
// reading an entry on a page never touched maps that page once to be read
// and again to be written, two page faults where writing costs one.
template <typename Table>
void WriteEmpty(Table& table) {
  using Entry = typename Table::value_type;
  static_assert(std::is_trivially_destructible_v<Entry>);
  for (auto& entry : table) ::new (static_cast<void*>(&entry)) Entry();
}

}  // namespace

bool LoadPlanets(Game& game, const std::string& fileName) {
  WriteEmpty(game.planetTable);
  return LoadRecordFile<PlanetRecord>(fileName, [&](PlanetRecord& planet) {
    for (int k = kFuel; k <= kMolybdenum; ++k)
      if (planet.density(k) == 100) planet.set_density(k, 99);
    if (InTable(planet.planetId())) game.planetTable[static_cast<std::size_t>(planet.planetId())] = planet;
  });
}

// Unlike LoadPlanets, this leaves existing entries in place, so call ClearTables first when
// changing player. LoadShips does the same.
bool LoadBases(Game& game, const std::string& fileName) {
  return LoadRecordFile<BaseRecord>(fileName, [&](const BaseRecord& base) {
    if (base.owner() != 0 && InTable(base.planetId()))
      game.baseTable[static_cast<std::size_t>(base.planetId())] = base;
  });
}

bool LoadShips(Game& game, const std::string& fileName) {
  return LoadRecordFile<ShipRecord>(fileName, [&](const ShipRecord& ship) {
    if (ship.owner() != 0 && InTable(ship.shipId()))
      game.shipTable[static_cast<std::size_t>(ship.shipId())] = ship;
  });
}

bool LoadGenFile(const std::string& fileName, GenRecord& record) {
  auto bytes = ReadGameFile(fileName, GenRecord::kSize);
  // On failure the caller's record stays as it was.
  if (!bytes || bytes->size() < GenRecord::kSize) return false;
  std::copy_n(bytes->begin(), GenRecord::kSize, record.bytes.begin());
  return true;
}

void ClearTables(Game& game) {
  WriteEmpty(game.planetTable);
  WriteEmpty(game.baseTable);
  WriteEmpty(game.shipTable);
}

void FreeTables(Game& game) { ClearTables(game); }
