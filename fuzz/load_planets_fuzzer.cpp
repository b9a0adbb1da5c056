// LoadPlanets on a pdata1.dat of arbitrary bytes: any record count, records
// with any id and owner.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gamedata/game.h"
#include "gamedata/player_loader.h"
#include "private_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnterPrivateDirectory();
  WriteFuzzFile("pdata1.dat", std::string_view(reinterpret_cast<const char*>(data), size));
  static Game game;
  ClearTables(game);
  LoadPlanets(game, "pdata1.dat");
  return 0;
}
