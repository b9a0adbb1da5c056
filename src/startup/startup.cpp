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

GameOpening OpenGame(Game& game, const std::string& gameArgument, const std::string& startDir) {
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
  if (!loaded) return GameOpening::NoSpecFiles;

  // A report must not replace a file of the game directory (the current one
  // now) or one of the specification files the start directory may hold.
  GuardFiles({".", startDir}, GameFileNames());

  if (!LoadPlanetNames(game)) return GameOpening::NoPlanetNames;
  FindPlayerFiles(game);
  return GameOpening::Opened;
}

namespace {

// The menus' lines for a game that cannot be opened; false then.
bool SaidWhyNotOpened(GameOpening opening) {
  switch (opening) {
    case GameOpening::Opened: return false;
    case GameOpening::NoSpecFiles:
      // Unchecked: nothing else is written before the end.
      WriteLine(Console(), "hullspec.dat, beamspec.dat, torpspec.dat or engspec.dat not found !!!");
      break;
    case GameOpening::NoPlanetNames: CheckedWriteLine(Console(), "planet.nm not found in ."); break;
  }
  return true;
}

}  // namespace

int RunStarledger(Game& game, const std::string& gameArgument, const HistoryChoice& history) {
  std::string startDir = CurrentDirectory();
  const HistoryPlace place = FindHistoryPlace(history, startDir);
  int status = SaidWhyNotOpened(OpenGame(game, gameArgument, startDir)) ? 1 : PlayerMenu(game, place);
  // The current directory does not outlive the process: a start directory
  // that went away is no failure of the user's, whose status stands.
  EnterDirectory(startDir);
  return status;
}
