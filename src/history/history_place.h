#pragma once
// Where the turn history lives, and whether it is kept at all: the command
// line's --no-history and --game-name, the variable STARLEDGER_HISTORY (a
// folder, or "off"), else the user's data folder.

#include <optional>
#include <string>

// The environment variable that moves the history (a folder) or turns it off.
inline constexpr char kHistoryVariable[] = "STARLEDGER_HISTORY";

// What the command line says about the history.
struct HistoryChoice {
  bool noHistory = false;  // --no-history
  std::string gameName;    // --game-name: the game's name instead of its folder's path
};

struct HistoryPlace {
  std::string root;      // the history's folder, an absolute path; empty when none
  std::string missing;   // when there is no root though one was wanted: why
  std::string gameName;  // as chosen
};

// The place by the rules above: `variable` is STARLEDGER_HISTORY's value,
// `dataFolder` the user's data folder (empty when the environment names
// none), `startDir` the folder a relative STARLEDGER_HISTORY is taken in.
HistoryPlace HistoryPlaceOf(const HistoryChoice& choice, const std::optional<std::string>& variable,
                            const std::string& dataFolder, const std::string& startDir);

// The same from this process's environment.
HistoryPlace FindHistoryPlace(const HistoryChoice& choice, const std::string& startDir);

// `folder` and `name` joined by the system's separator.
std::string JoinPath(const std::string& folder, const std::string& name);
