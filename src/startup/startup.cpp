#include "startup/startup.h"

#include <string>
#include <vector>

#include "gamedata/file_names.h"
#include "gamedata/game.h"
#include "gamedata/spec_loader.h"
#include "platform/game_files.h"
#include "platform/guarded_files.h"
#include "platform/text_stream.h"
#include "startup/password_gate.h"
#include "startup/player_menu.h"

namespace {

// The game's files in each directory ("" for the current one): those read
// and those that may be read, of every player.
std::vector<std::string> GameFilePaths(const std::vector<std::string>& directories) {
  std::vector<std::string> paths;
  for (const std::string& directory : directories) {
    std::string prefix = directory.empty() || directory.back() == '/' ? directory : directory + "/";
    for (const std::string& name : GameFileNames()) paths.push_back(prefix + name);
  }
  return paths;
}

}  // namespace

bool OpenGame(Game& game, const std::string& gameArgument, const std::string& startDir) {
  game.maskSwitch = IsMaskSwitch(gameArgument);
  // Both directories are kept whole: a cut path names another directory.
  std::string gameDir = gameArgument;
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
    return false;
  }

  // A report must not replace a file of the game directory (the current one
  // now) or one of the specification files the start directory may hold.
  GuardFiles(GameFilePaths({CurrentDirectory(), startDir}));

  if (!LoadPlanetNames(game)) {
    CheckedWriteLine(Console(), "planet.nm not found in .");
    return false;
  }
  FindPlayerFiles(game);
  return true;
}

int RunStarledger(Game& game, const std::string& gameArgument) {
  std::string startDir = CurrentDirectory();
  int status = OpenGame(game, gameArgument, startDir) ? PlayerMenu(game) : 1;
  // The current directory does not outlive the process: a start directory
  // that went away is no failure of the user's, whose status stands.
  EnterDirectory(startDir);
  return status;
}
