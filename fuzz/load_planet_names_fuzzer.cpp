// LoadPlanetNames on a planet.nm of arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gamedata/game.h"
#include "gamedata/spec_loader.h"
#include "private_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnterPrivateDirectory();
  WriteFuzzFile("planet.nm", std::string_view(reinterpret_cast<const char*>(data), size));
  // One Game serves all runs of the process and is not reset here, so a run may start with names
  // left by earlier inputs.
  static Game game;
  LoadPlanetNames(game);
  return 0;
}
