/*
 * Turns in-memory game tables into the byte images of data files and writes them to disk. The spec
 * and name writers each build a whole file in memory, then hand it to WriteBytes, which replaces
 * the target. SetPassword and MakePlanetName touch no file: they prepare stored forms.
 */
#include "game_writer.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

void WriteBytes(const std::string& path, const Bytes& bytes) {
  // Names are UTF-8, as the system's wide calls take them on Windows.
  std::ofstream out(std::filesystem::path(std::u8string(path.begin(), path.end())),
                    std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream failed, so this one test covers opening and writing.
  if (!out) throw std::runtime_error("cannot write " + path);
}

namespace {

template <typename Spec, std::size_t N>
Bytes TableBytes(const std::array<Spec, N>& table) {
  Bytes bytes;
  // Ids count from 1: slot 0 is skipped, and table[1] becomes the file's first record.
  for (std::size_t i = 1; i < N; ++i) bytes.insert(bytes.end(), table[i].bytes.begin(), table[i].bytes.end());
  return bytes;
}

}  // namespace

void WriteSpecFiles(const std::string& dir, const Game& game) {
  WriteBytes(dir + "/hullspec.dat", TableBytes(game.hullSpecs));
  WriteBytes(dir + "/beamspec.dat", TableBytes(game.beamSpecs));
  WriteBytes(dir + "/torpspec.dat", TableBytes(game.torpSpecs));
  WriteBytes(dir + "/engspec.dat", TableBytes(game.engineSpecs));
  // One block rather than a table of records, so it goes out whole, with no slot skipped.
  WriteBytes(dir + "/truehull.dat", Bytes(game.trueHulls.bytes.begin(), game.trueHulls.bytes.end()));
}

void WritePlanetNames(const std::string& dir, const Game& game) {
  Bytes bytes;
  for (int id = 1; id <= kPlanets; ++id) {
    const PlanetName& name = game.planetNames[static_cast<std::size_t>(id)];
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.insert(bytes.end(), kPlanetNameRecordSize - kPlanetNameLength, ' ');
  }
  WriteBytes(dir + "/planet.nm", bytes);
}

void SetPassword(GenRecord& gen, const std::string& password) {
  // The game derives p[i] = (b[i] - b[21-i] + 32) mod 256 (1-based); pick the
  // second half as filler and solve for the first.
  for (int i = 1; i <= 10; ++i) {
    auto p = static_cast<std::uint8_t>(
        static_cast<std::size_t>(i) <= password.size() ? password[static_cast<std::size_t>(i - 1)] : 0);
    auto filler = static_cast<std::uint8_t>(0x41 + 7 * i);
    gen.bytes[GenRecord::kPasswordOffset + static_cast<std::size_t>(20 - i)] = filler;
    // Undoes the derivation modulo 256. For 's' (115) at i = 1 the filler is 72, stored in b[20];
    // b[1] becomes 115 + 72 - 32 = 155, and 155 - 72 + 32 gives 115 again.
    gen.bytes[GenRecord::kPasswordOffset + static_cast<std::size_t>(i - 1)] =
        static_cast<std::uint8_t>(p + filler - 32);
  }
}

PlanetName MakePlanetName(const std::string& name) {
  PlanetName stored;
  stored.fill(' ');
  // Longer names are cut, and no terminator is stored.
  for (std::size_t i = 0; i < name.size() && i < stored.size(); ++i) stored[i] = name[i];
  return stored;
}
