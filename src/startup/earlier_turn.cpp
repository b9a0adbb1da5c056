#include "startup/earlier_turn.h"

#include "gamedata/file_names.h"
#include "gamedata/game.h"
#include "gamedata/player_loader.h"
#include "platform/game_files.h"
#include "startup/password_gate.h"
#include "startup/player_menu.h"

namespace {

// The statuses of sysexits.h, which not every system has.
constexpr int kDataError = 65;
constexpr int kNoInput = 66;
constexpr int kNoPermission = 77;

EarlierTurn Failure(int status, std::string complaint) {
  EarlierTurn turn;
  turn.status = status;
  turn.complaint = std::move(complaint);
  return turn;
}

EarlierTurn LoadHere(const Game& game, const std::string& directory, const std::optional<std::string>& entry) {
  const int player = game.currentPlayer;
  auto turn = std::make_unique<Game>();
  // The parts and names do not change from turn to turn; the player's
  // records are the earlier turn's.
  turn->hullSpecs = game.hullSpecs;
  turn->beamSpecs = game.beamSpecs;
  turn->torpSpecs = game.torpSpecs;
  turn->engineSpecs = game.engineSpecs;
  turn->trueHulls = game.trueHulls;
  turn->planetNames = game.planetNames;
  turn->maskSwitch = game.maskSwitch;
  turn->currentPlayer = player;
  const std::string planets = PlayerFileName(PlayerFile::Planets, player);
  if (!IsRegularFile(planets)) return Failure(kNoInput, directory + ": no " + planets + " of player " + std::to_string(player));
  if (!LoadPlayerFiles(*turn, player))
    return Failure(kDataError, directory + ": the files of player " + std::to_string(player) + " cannot be read whole");
  auto password = StoredPassword(player);
  if (!password) return Failure(kDataError, directory + ": " + PlayerFileName(PlayerFile::General, player) + " is too short");
  if (!HasNoPassword(*password) && !(entry && PasswordMatches(*password, *entry)))
    return Failure(kNoPermission, directory + ": the password does not open that turn of player " + std::to_string(player));
  MaskForeignPlanets(*turn, player);
  EarlierTurn loaded;
  loaded.game = std::move(turn);
  return loaded;
}

}  // namespace

EarlierTurn OpenEarlierTurn(const Game& game, const std::string& directory,
                            const std::optional<std::string>& entry) {
  const std::string here = CurrentDirectory();
  if (EnterDirectory(directory) != 0) return Failure(kNoInput, directory + ": no such folder");
  EarlierTurn turn = LoadHere(game, directory, entry);
  EnterDirectory(here);
  return turn;
}
