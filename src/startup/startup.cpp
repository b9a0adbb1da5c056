#include "startup/startup.h"

#include <string>

#include "gamedata/file_names.h"
#include "gamedata/game.h"
#include "gamedata/spec_loader.h"
#include "history/history_place.h"
#include "platform/game_files.h"
#include "platform/guarded_files.h"
#include "platform/text_stream.h"
#include "startup/password_gate.h"
#include "startup/player_menu.h"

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
  GuardFiles({".", startDir}, GameFileNames());

  if (!LoadPlanetNames(game)) {
    CheckedWriteLine(Console(), "planet.nm not found in .");
    return false;
  }
  FindPlayerFiles(game);
  return true;
}

int RunStarledger(Game& game, const std::string& gameArgument, const HistoryChoice& history) {
  std::string startDir = CurrentDirectory();
  const HistoryPlace place = FindHistoryPlace(history, startDir);
  int status = OpenGame(game, gameArgument, startDir) ? PlayerMenu(game, place) : 1;
  // The current directory does not outlive the process: a start directory
  // that went away is no failure of the user's, whose status stands.
  EnterDirectory(startDir);
  return status;
}
