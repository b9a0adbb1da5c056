/*
 * Prints the recorded games, or tells why it cannot, and turns the outcome into an exit status.
 * The place of the history is settled first, since the search for games needs its root.
 */
#include "startup/history_run.h"

#include "history/history_listing.h"
#include "history/history_place.h"
#include "platform/game_files.h"
#include "platform/run_failure.h"
#include "platform/standard_output.h"

namespace {

int WriteListing(const std::string& text) {
  int error = WriteStandardOutput(text);
  if (error == 0) return 0;
  return ReportFailure(Failure::WriteFailed, "standard output", ErrorText(error));
}

}  // namespace

int ListHistory(const HistoryChoice& choice, const std::string& game) {
  const HistoryPlace place = FindHistoryPlace(choice, CurrentDirectory());
  // No root and no reason for it means the history is switched off: an answer with status 0, not a
  // failure.
  if (place.root.empty() && place.missing.empty())
    return WriteListing(std::string("No history is kept: ") + kHistoryVariable + " is off.\n");
  if (place.root.empty()) return ReportFailure(Failure::MissingInput, "history", place.missing);
  const std::string wanted = choice.gameName.empty() ? game : choice.gameName;
  auto games = GamesNamed(place, wanted);
  // Only a name that matches nothing is a failure; with no name given, an empty history is still
  // listed.
  if (!wanted.empty() && games.empty())
    return ReportFailure(Failure::MissingInput, wanted,
                         "no game of that folder or name is recorded in " + place.root);
  return WriteListing(HistoryListingText(place.root, games));
}
