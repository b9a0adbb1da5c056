#include "startup/startup.h"

#include <string>

#include "gamedata/game.h"
#include "gamedata/spec_loader.h"
#include "output/printer_port.h"
#include "platform/game_files.h"
#include "platform/io_result.h"
#include "platform/text_stream.h"
#include "startup/player_menu.h"

namespace {
constexpr std::size_t kMaxDirLength = 80;
}

int RunStarledger(Game& game, const std::string& gameArgument) {
  OpenPrinterPort();
  game.firstArgument = gameArgument;
  std::string gameDir = game.firstArgument.substr(0, kMaxDirLength);
  // The start directory is kept whole: a cut path could not be changed back to.
  std::string startDir = CurrentDirectory();
  if (gameDir.empty()) gameDir = startDir;

  bool loaded = EnterDirectory(gameDir) == 0 && LoadSpecFiles(game);
  if (!loaded) {
    // The specification files may lie in the start directory instead; the
    // rest still comes from the game directory where it can be entered.
    EnterDirectory(startDir);
    loaded = LoadSpecFiles(game);
    EnterDirectory(gameDir);
  }
  if (!loaded) {
    WriteLine(Console(), "hullspec.dat, beamspec.dat, torpspec.dat or engspec.dat not found !!!");
    return 1;
  }

  int status = 0;
  if (LoadPlanetNames(game)) {
    FindPlayerFiles(game);
    status = PlayerMenu(game);
  } else {
    CheckedWriteLine(Console(), "planet.nm not found in .");
    status = 1;
  }
  if (int error = EnterDirectory(startDir); error != 0) FatalIoError(error);
  return status;
}
