// LoadSpecFiles on five files of arbitrary size and content. The input opens
// with five little-endian 16-bit sizes (0xFFFF: the file is missing), in the
// order hullspec.dat, beamspec.dat, torpspec.dat, engspec.dat, truehull.dat;
// the rest is the files' bytes one after the other.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "gamedata/game.h"
#include "gamedata/spec_loader.h"
#include "private_dir.h"

namespace {
constexpr std::array<const char*, 5> kSpecFiles = {"hullspec.dat", "beamspec.dat", "torpspec.dat",
                                                   "engspec.dat", "truehull.dat"};
constexpr std::uint16_t kMissing = 0xFFFF;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnterPrivateDirectory();
  FuzzInput input{data, size};
  std::array<std::uint16_t, kSpecFiles.size()> sizes{};
  for (auto& fileSize : sizes) fileSize = TakeU16(input);
  for (std::size_t i = 0; i < kSpecFiles.size(); ++i) {
    if (sizes[i] == kMissing)
      RemoveFuzzFile(kSpecFiles[i]);
    else
      WriteFuzzFile(kSpecFiles[i], TakeView(input, sizes[i]));
  }
  static Game game;
  LoadSpecFiles(game);
  return 0;
}
