#pragma once
// Writes the game's file layouts: the sample-game maker and the tests build
// their game directories with it. The program itself never writes a game file.

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/game.h"

using Bytes = std::vector<std::uint8_t>;

// An s16 record count followed by the records, as pdataN/bdataN/shipN.dat.
template <typename Record>
Bytes RecordFileBytes(const std::vector<Record>& records) {
  Bytes bytes;
  // Sized at once: GCC 12 at -O3 warns falsely of a copy past the two count
  // bytes when the vector grows from them.
  bytes.reserve(2 + records.size() * Record::kSize);
  auto count = static_cast<std::uint16_t>(records.size());
  bytes.push_back(static_cast<std::uint8_t>(count & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(count >> 8));
  for (const auto& r : records) bytes.insert(bytes.end(), r.bytes.begin(), r.bytes.end());
  return bytes;
}

// Writes `bytes` as the file `path` (replacing it); throws on failure.
void WriteBytes(const std::string& path, const Bytes& bytes);

// The five specification files from the static tables of `game`.
void WriteSpecFiles(const std::string& dir, const Game& game);

// planet.nm from game.planetNames, each name followed by five filler bytes.
void WritePlanetNames(const std::string& dir, const Game& game);

// Stores `password` (at most 10 bytes, the rest zero) in the password bytes of
// `gen` so that the game's derivation gives it back; "OPENACCESS" means none.
void SetPassword(GenRecord& gen, const std::string& password);

// A planet name padded with blanks to its 15 stored bytes.
PlanetName MakePlanetName(const std::string& name);
