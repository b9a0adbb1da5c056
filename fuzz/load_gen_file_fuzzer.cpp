// LoadGenFile on a genN.dat of arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gamedata/player_layouts.h"
#include "gamedata/player_loader.h"
#include "private_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnterPrivateDirectory();
  WriteFuzzFile("gen1.dat", std::string_view(reinterpret_cast<const char*>(data), size));
  // A new record for each input, so nothing from an earlier run is left in it.
  GenRecord record;
  // The result is ignored, since a refused file is an acceptable outcome.
  LoadGenFile("gen1.dat", record);
  return 0;
}
