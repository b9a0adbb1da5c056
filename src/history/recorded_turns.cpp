/*
 * Reads the history back from its folders, going from the root to games, players, turns and the
 * paths of single files. Players and turns are known by their folder names alone: each level is
 * listed, names that do not parse or are no folders are passed over, and the rest is sorted by
 * number. Listing a turn says nothing about its contents; IsWholeTurn checks those against the
 * digests, and RecordedTurnOpens checks the password. A folder that cannot be listed yields an
 * empty result, not an error.
 */
#include "history/recorded_turns.h"

#include <algorithm>
#include <string_view>

#include "gamedata/spec_layouts.h"
#include "gamedata/player_password.h"
#include "history/sha256.h"
#include "platform/game_files.h"
#include "platform/history_files.h"

namespace {

// More than any digests file or identity holds.
constexpr std::size_t kMostTextBytes = std::size_t{64} * 1024;
// 16 MiB, the limit handed to ReadGameFile for each file whose digest is checked.
constexpr std::size_t kMostFileBytes = std::size_t{16} << 20;

std::optional<std::string> SmallText(const std::string& path) {
  auto bytes = ReadGameFile(path, kMostTextBytes);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace

std::optional<GameIdentity> CurrentGame(const HistoryPlace& place, std::string& realPath) {
  // Resolved even when a game name was chosen, since callers get `realPath` either way; a failure
  // here therefore gives no game at all.
  realPath = RealPath(".");
  if (realPath.empty()) return std::nullopt;
  return place.gameName.empty() ? GameOfPath(realPath) : GameOfName(place.gameName);
}

std::string GameFolder(const HistoryPlace& place, const GameIdentity& game) {
  return JoinPath(place.root, GameFolderName(game));
}

std::vector<RecordedGame> RecordedGames(const std::string& root) {
  std::vector<RecordedGame> games;
  auto names = FolderEntries(root);
  if (!names) return games;
  std::sort(names->begin(), names->end());
  for (const std::string& name : *names) {
    const std::string folder = JoinPath(root, name);
    // A leading dot marks work in progress, which must not show up as a game.
    if (name.starts_with('.') || !IsFolder(folder)) continue;
    // The key stays empty when the identity file cannot be read, and the game is still listed.
    RecordedGame game{folder, ""};
    if (auto text = SmallText(JoinPath(folder, kGameIdentityFile))) {
      // Keeps the first line without its newline; if there is no newline, find gives npos and
      // substr takes the whole text.
      game.key = text->substr(0, text->find('\n'));
    }
    games.push_back(game);
  }
  return games;
}

std::vector<int> RecordedPlayers(const std::string& gameFolder) {
  std::vector<int> players;
  // Numbers outside 1 to kPlayers are passed over. As a number has one accepted spelling, no
  // player can appear twice.
  if (auto names = FolderEntries(gameFolder))
    for (const std::string& name : *names)
      if (auto player = PlayerOfFolderName(name);
          player && *player >= 1 && *player <= kPlayers && IsFolder(JoinPath(gameFolder, name)))
        players.push_back(*player);
  std::sort(players.begin(), players.end());
  return players;
}

std::vector<RecordedTurn> RecordedTurns(const std::string& gameFolder, int player) {
  std::vector<RecordedTurn> turns;
  const std::string playerFolder = JoinPath(gameFolder, PlayerFolderName(player));
  if (auto names = FolderEntries(playerFolder))
    for (const std::string& name : *names)
      if (auto turn = TurnOfFolderName(name); turn && IsFolder(JoinPath(playerFolder, name)))
        turns.push_back({*turn, JoinPath(playerFolder, name)});
  // Sorted by number, since by name turn-10 would come before turn-2. LatestTurnBefore and
  // TurnRanges rely on this order.
  std::sort(turns.begin(), turns.end(),
            [](const RecordedTurn& a, const RecordedTurn& b) { return a.turn < b.turn; });
  return turns;
}

std::vector<RecordedTurn> RecordedTurnsOfCurrentGame(const HistoryPlace& place, int player) {
  // With an empty root JoinPath would return the bare game folder name, and the search would run
  // in the current directory.
  if (place.root.empty()) return {};
  std::string realPath;
  auto game = CurrentGame(place, realPath);
  if (!game) return {};
  return RecordedTurns(GameFolder(place, *game), player);
}

std::optional<RecordedTurn> LatestTurnBefore(const std::vector<RecordedTurn>& turns, int turn) {
  std::optional<RecordedTurn> latest;
  // The last match wins, which is the latest only because the turns ascend: of 3, 5 and 8, asking
  // before 8 gives 5.
  for (const RecordedTurn& recorded : turns)
    if (recorded.turn < turn) latest = recorded;
  return latest;
}

std::string RecordedFile(const RecordedTurn& turn, PlayerFile file, int player) {
  return JoinPath(turn.folder, PlayerFileName(file, player));
}

bool IsWholeTurn(const std::string& folder) {
  // The digests file is written last, so a turn without one was not finished.
  auto digests = SmallText(JoinPath(folder, kDigestsFile));
  if (!digests) return false;
  std::string_view rest = *digests;
  int files = 0;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    // Each line must end in a newline; a last line cut short makes the turn incomplete.
    if (end == std::string_view::npos) return false;
    // A line holds 64 hexadecimal digits, two spaces and a name of at least one character, hence
    // the minimum of 67; the name starts at 66.
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    // "DIGEST  NAME", as sha256sum writes it.
    if (line.size() < 67 || line.substr(64, 2) != "  ") return false;
    auto bytes = ReadGameFile(JoinPath(folder, std::string(line.substr(66))), kMostFileBytes);
    if (!bytes) return false;
    std::string_view content(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (HexDigest(Sha256(content)) != line.substr(0, 64)) return false;
    ++files;
  }
  // An empty digests file never enters the loop and is refused here, with 0 files instead of 4.
  return files == static_cast<int>(kRecordedFiles.size());
}

std::optional<std::array<std::uint8_t, 10>> RecordedPassword(const RecordedTurn& turn, int player) {
  return PasswordOfGenFile(RecordedFile(turn, PlayerFile::General, player));
}

bool RecordedTurnOpens(const RecordedTurn& turn, int player, const std::optional<std::string>& entry) {
  auto password = RecordedPassword(turn, player);
  // A password that cannot be read keeps the turn closed; it is not taken as having none.
  if (!password) return false;
  if (HasNoPassword(*password)) return true;
  // Without an entry a turn that has a password stays closed.
  return entry && PasswordMatches(*password, *entry);
}
