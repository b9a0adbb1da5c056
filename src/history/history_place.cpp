/*
 * Settles which folder holds the history, or that there is none. The command line's refusal comes
 * first, then a variable that is set and not empty, then the user's data folder. HistoryPlaceOf
 * decides from the values it is handed, and FindHistoryPlace supplies them from the environment.
 * An empty root with an empty `missing` means the history was turned off.
 */
#include "history/history_place.h"

#include "platform/environment.h"
#include "platform/history_files.h"

namespace {

bool IsOff(const std::string& value) {
  if (value.size() != 3) return false;
  std::string lower;
  for (char c : value) lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lower == "off";
}

}  // namespace

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  char last = folder.back();
  // A trailing "/" counts on every system, so no second separator is added after it.
  if (last == PathSeparator() || last == '/') return folder + name;
  return folder + PathSeparator() + name;
}

HistoryPlace HistoryPlaceOf(const HistoryChoice& choice, const std::optional<std::string>& variable,
                            const std::string& dataFolder, const std::string& startDir) {
  HistoryPlace place;
  // Set before the first return, so the name is carried even when there is no history.
  place.gameName = choice.gameName;
  if (choice.noHistory) return place;
  if (variable && !variable->empty()) {
    if (IsOff(*variable)) return place;
    // A relative folder needs a start folder. Without one the reason is reported, and the data
    // folder is not used in its place.
    if (IsAbsolutePath(*variable) || !startDir.empty())
      place.root = AbsolutePath(*variable, startDir);
    else
      place.missing = std::string(kHistoryVariable) + " names no folder that can be found";
    return place;
  }
  if (dataFolder.empty()) {
    place.missing = std::string("no folder for the user's data is set: give ") + kHistoryVariable +
                    "=DIR, or " + kHistoryVariable + "=off";
    return place;
  }
  place.root = JoinPath(JoinPath(dataFolder, "starledger"), "history");
  return place;
}

HistoryPlace FindHistoryPlace(const HistoryChoice& choice, const std::string& startDir) {
  return HistoryPlaceOf(choice, EnvironmentValue(kHistoryVariable), UserDataFolder(), startDir);
}
