#include "startup/history_run.h"

#include "history/history_listing.h"
#include "history/history_place.h"
#include "platform/game_files.h"
#include "platform/standard_output.h"

namespace {

constexpr int kNoInput = 66;   // EX_NOINPUT
constexpr int kIoFailed = 74;  // EX_IOERR

int Complain(const std::string& complaint) {
  WriteStandardError("starledger: " + complaint + "\n");
  return kNoInput;
}

}  // namespace

int ListHistory(const HistoryChoice& choice, const std::string& game) {
  const HistoryPlace place = FindHistoryPlace(choice, CurrentDirectory());
  if (place.root.empty() && place.missing.empty()) {
    return WriteStandardOutput(std::string("No history is kept: ") + kHistoryVariable + " is off.\n") == 0
               ? 0
               : kIoFailed;
  }
  if (place.root.empty()) return Complain("history: " + place.missing);
  const std::string wanted = choice.gameName.empty() ? game : choice.gameName;
  auto games = GamesNamed(place, wanted);
  if (!wanted.empty() && games.empty())
    return Complain(wanted + ": no game of that folder or name is recorded in " + place.root);
  return WriteStandardOutput(HistoryListingText(place.root, games)) == 0 ? 0 : kIoFailed;
}
