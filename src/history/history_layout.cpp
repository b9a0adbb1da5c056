/*
 * Turns games, players and turns into folder names, and reads player and turn numbers back out of
 * such names. A game's folder name joins a cleaned, shortened label to digits of the SHA-256 of
 * its key, so two games may share a label while their keys keep them apart. The player and turn
 * names are read back by one strict parser, which takes only the spelling that the writing side
 * produces. Everything works on strings alone.
 */
#include "history/history_layout.h"

#include <charconv>

#include "history/sha256.h"

namespace {

constexpr std::size_t kLongestLabel = 40;
constexpr std::size_t kDigestDigits = 12;

// Letters, digits and ". _ -" stay; anything else (separators, blanks,
// letters beyond ASCII) becomes "_", so the name is the same everywhere.
std::string SafeLabel(std::string_view label) {
  std::string safe;
  // The cut counts bytes, not letters, and each byte is replaced by itself: an accented letter of
  // two UTF-8 bytes becomes "__".
  for (char c : label.substr(0, kLongestLabel)) {
    bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                c == '_' || c == '-';
    safe += kept ? c : '_';
  }
  // A leading dot would hide the game, and mark it as work in progress.
  if (safe.empty() || safe.front() == '.') safe.insert(0, "game");
  return safe;
}

std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  int number = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // Parsing stops at the first character that is no digit, so "4x" leaves `end` short of the
  // name's end; a number too large for int sets `error`.
  if (error != std::errc() || end != name.data() + name.size() || name.empty()) return std::nullopt;
  // One spelling per number: "turn-07" or "turn--0" name nothing.
  if (std::to_string(number) != name) return std::nullopt;
  return number;
}

}  // namespace

GameIdentity GameOfPath(const std::string& realPath) {
  std::string_view path = realPath;
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.remove_suffix(1);
  // For "/" the cut is at 0 and the label comes out empty, which SafeLabel turns into "game".
  std::size_t cut = path.find_last_of("/\\:");
  std::string_view last = cut == std::string_view::npos ? path : path.substr(cut + 1);
  // Only the label is trimmed; the key takes the path exactly as given.
  return {"path " + realPath, std::string(last)};
}

GameIdentity GameOfName(const std::string& name) { return {"name " + name, name}; }

std::string GameFolderName(const GameIdentity& game) {
  return SafeLabel(game.label) + "-" + HexDigest(Sha256(game.key)).substr(0, kDigestDigits);
}

std::string PlayerFolderName(int player) { return "player-" + std::to_string(player); }

std::string TurnFolderName(int turn) { return "turn-" + std::to_string(turn); }

std::optional<int> PlayerOfFolderName(std::string_view name) { return NumberAfter(name, "player-"); }

std::optional<int> TurnOfFolderName(std::string_view name) { return NumberAfter(name, "turn-"); }

std::string DigestsText(const std::array<std::string, 4>& names, const std::array<std::string, 4>& bytes) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) text += HexDigest(Sha256(bytes[i])) + "  " + names[i] + "\n";
  return text;
}
