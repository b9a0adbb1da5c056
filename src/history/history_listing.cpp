/*
 * Chooses recorded games and writes them out as a listing for people. GamesNamed reads the games
 * under the root, sorts them by NaturalLess and keeps those that the argument names.
 * HistoryListingText takes that list and goes back to the disk for the players and turns of each
 * game. It hands the turns to TurnRanges in the ascending order in which RecordedTurns returns
 * them, which the joining of runs depends on.
 */
#include "history/history_listing.h"

#include <algorithm>

#include "platform/history_files.h"

namespace {

std::string FolderNameOf(const std::string& folder) {
  std::size_t cut = folder.find_last_of("/\\");
  return cut == std::string::npos ? folder : folder.substr(cut + 1);
}

// How a game is named at the head of its entry.
std::string GameHeading(const RecordedGame& game) {
  // Both prefixes are five characters long, so 5 is where the path or the name begins.
  if (game.key.starts_with("path ")) return game.key.substr(5);
  if (game.key.starts_with("name ")) return "the game named \"" + game.key.substr(5) + "\"";
  // Reached for an empty key and also for one that starts with neither prefix.
  return "a game whose " + std::string(kGameIdentityFile) + " is missing";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The run of digits at `at` without its leading zeros; `at` moves past it.
std::string_view NumberAt(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == '0') ++at;
  // The digits stay text and are never converted, so a number of any length can be compared
  // without overflow. A number of zeros alone gives an empty view, which is shorter than, and so
  // less than, every other number.
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return text.substr(start, at - start);
}

std::string Plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

bool NaturalLess(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      // Without leading zeros the longer number is the greater; of one length the text tells.
      const std::string_view x = NumberAt(a, i);
      const std::string_view y = NumberAt(b, j);
      if (x.size() != y.size()) return x.size() < y.size();
      if (x != y) return x < y;
      // Both positions are already past their numbers, so the comparison goes on with what
      // follows: "a2b3" and "a2b10" agree on 2 and are decided by 3 against 10.
      continue;
    }
    // Compared as unsigned so that bytes beyond ASCII come after the ASCII letters even where char
    // is signed.
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
    ++i;
    ++j;
  }
  // At least one name is used up here. If the other goes on, the one that ended comes first, as
  // "turn-10" before "turn-10-a".
  if (i < a.size() || j < b.size()) return j < b.size();
  // Only names equal but for leading zeros get here, such as "turn-07" and "turn-7".
  return a < b;
}

std::vector<RecordedGame> GamesNamed(const HistoryPlace& place, const std::string& game) {
  std::vector<RecordedGame> games = RecordedGames(place.root);
  // Replaces the byte order of RecordedGames, in which "turn-10" would precede "turn-2".
  std::ranges::sort(games, [](const RecordedGame& x, const RecordedGame& y) {
    return NaturalLess(FolderNameOf(x.folder), FolderNameOf(y.folder));
  });
  if (game.empty()) return games;
  // The argument is always tried as a chosen name and, if it is a folder, as a path too, so one
  // argument can select two games.
  std::vector<std::string> folders = {GameFolderName(GameOfName(game))};
  if (IsFolder(game))
    if (std::string real = RealPath(game); !real.empty()) folders.push_back(GameFolderName(GameOfPath(real)));
  // Drops a game unless its folder name is the argument itself or one of the candidates.
  std::erase_if(games, [&](const RecordedGame& recorded) {
    std::string name = FolderNameOf(recorded.folder);
    return name != game && std::find(folders.begin(), folders.end(), name) == folders.end();
  });
  return games;
}

std::string TurnRanges(const std::vector<int>& turns) {
  std::string text;
  for (std::size_t i = 0; i < turns.size();) {
    std::size_t end = i;
    while (end + 1 < turns.size() && turns[end + 1] == turns[end] + 1) ++end;
    if (!text.empty()) text += ", ";
    // `end` is the last index of the run, so a difference of 2 means three turns. For 8, 10, 11
    // the pair gives 1, and 10 and 11 are each written in a pass of their own.
    if (end - i >= 2) {
      text += std::to_string(turns[i]) + " to " + std::to_string(turns[end]);
      i = end + 1;
    } else {
      text += std::to_string(turns[i]);
      ++i;
    }
  }
  return text;
}

std::string HistoryListingText(const std::string& root, const std::vector<RecordedGame>& games) {
  // Appended piece by piece: GCC 12 warns falsely of an overlap in "..." + text.
  std::string text = "Turn history in ";
  text.append(root).append("\n");
  if (games.empty()) return text.append("\nNo turns are recorded there.\n");
  for (const RecordedGame& game : games) {
    text.append("\n").append(GameHeading(game)).append("\n");
    text.append("  folder ").append(FolderNameOf(game.folder)).append("\n");
    std::vector<int> players = RecordedPlayers(game.folder);
    if (players.empty()) text.append("  no turns\n");
    for (int player : players) {
      std::vector<int> turns;
      for (const RecordedTurn& turn : RecordedTurns(game.folder, player)) turns.push_back(turn.turn);
      // One space less after a two-digit player keeps the turns in one column.
      text.append("  player ").append(std::to_string(player)).append(player < 10 ? "   " : "  ");
      // A player's folder can exist without holding a turn.
      if (turns.empty()) {
        text.append("no turns\n");
        continue;
      }
      text.append("turns ").append(TurnRanges(turns));
      text.append(" (").append(Plural(turns.size(), "turn", "turns")).append(")\n");
    }
  }
  return text;
}
