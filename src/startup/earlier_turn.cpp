/*
 * Loads the current player's records from another folder into a second Game, leaving the open one
 * untouched. The public function notes the current folder, enters the given one, has a helper do
 * the loading and goes back before it hands over the result. A refusal carries a failure and no
 * game, a success a game and no failure, so a caller needs to look at just one of the two.
 */
#include "startup/earlier_turn.h"

#include "gamedata/file_names.h"
#include "gamedata/game.h"
#include "gamedata/player_loader.h"
#include "platform/game_files.h"
#include "startup/password_gate.h"
#include "startup/player_menu.h"

namespace {

EarlierTurn Refused(Failure kind, const std::string& directory, std::string why) {
  EarlierTurn turn;
  turn.failure = RunFailure{kind, directory, std::move(why)};
  return turn;
}

EarlierTurn LoadHere(const Game& game, const std::string& directory,
                     const std::optional<std::string>& entry) {
  const int player = game.currentPlayer;
  // The parts and names do not change from turn to turn; the player's
  // records are the earlier turn's.
  auto turn = std::make_unique<Game>(game);
  // The copy still holds the open game's records, which must not show through beside those of the
  // earlier turn.
  ClearTables(*turn);
  turn->genData = GenRecord{};
  const std::string planets = PlayerFileName(PlayerFile::Planets, player);
  const std::string who = "player " + std::to_string(player);
  // Looked at before loading, so that a folder without this player's turn is told apart from one
  // with damaged files.
  if (!IsRegularFile(planets))
    return Refused(Failure::MissingInput, directory, "no " + planets + " of " + who);
  if (!LoadPlayerFiles(*turn, player))
    return Refused(Failure::DamagedGameFile, directory, "the files of " + who + " cannot be read whole");
  auto password = StoredPassword(player);
  if (!password)
    return Refused(Failure::DamagedGameFile, directory,
                   PlayerFileName(PlayerFile::General, player) + " is too short");
  // With no entry given, only a turn whose stored password counts as none gets through.
  if (!HasNoPassword(*password) && !(entry && PasswordMatches(*password, *entry)))
    return Refused(Failure::Password, directory, "the password does not open that turn of " + who);
  // The mask switch came over with the copy, so foreign planets are blanked here just when they
  // are in the open game.
  MaskForeignPlanets(*turn, player);
  EarlierTurn loaded;
  loaded.game = std::move(turn);
  return loaded;
}

}  // namespace

EarlierTurn OpenEarlierTurn(const Game& game, const std::string& directory,
                            const std::optional<std::string>& entry) {
  const std::string here = CurrentDirectory();
  // Without the way back, the run's reports would land in the earlier turn's folder.
  if (here.empty()) return Refused(Failure::MissingInput, directory, "the current folder cannot be told");
  if (EnterDirectory(directory) != 0) return Refused(Failure::MissingInput, directory, "no such folder");
  EarlierTurn turn = LoadHere(game, directory, entry);
  // File names are relative to the current folder, so the way back comes after the load, and after
  // a refused one too.
  EnterDirectory(here);
  return turn;
}
