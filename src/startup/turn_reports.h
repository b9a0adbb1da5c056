#pragma once
// The reports over turns of an unattended run: the changes since an earlier
// turn and the trends picture of the recorded turns, each made whole as text
// before it is written.

#include <optional>
#include <string>
#include <vector>

#include "export/data_export.h"
#include "history/recorded_turns.h"
#include "platform/run_failure.h"

struct Game;
struct UnattendedRun;

// Where the earlier turns of the player open in the game are found.
struct TurnSources {
  std::string gameDir;              // the game directory's full path
  bool historyKept = false;         // whether a history is kept at all
  std::vector<RecordedTurn> turns;  // the player's turns in it, ascending
};

// The sources of the game of the current directory, its game directory, for
// the reports over turns `run` chooses (nothing is looked up for none): the
// turns of `player` that `history` holds.
TurnSources FindTurnSources(const UnattendedRun& run, const HistoryPlace& history, int player);

// A report's text, or why it cannot be made.
struct TurnReportText {
  std::string text;
  std::optional<RunFailure> failure;
};

// The changes report of the player open in `game` since the turn that
// run.since names (a folder, taken relative to the current directory, or a
// recorded turn), else since the latest recorded earlier turn: code page 437
// lines with CR LF. `entry` is the password as given, for the earlier
// turn's own gate. A folder's files are guarded from then on, as the game's
// are: no report of the run replaces them.
TurnReportText ChangesReportText(const Game& game, const UnattendedRun& run,
                                 const std::optional<std::string>& entry, const TurnSources& sources);

// The trends picture of the player's recorded turns and the current one: an
// SVG document. A recorded turn that does not open (another password then,
// damaged files) is left out, with a warning line.
TurnReportText TrendsPictureText(const Game& game, const std::optional<std::string>& entry,
                                 const TurnSources& sources);

// history.csv (or history.json) of --export into `folder`: a row for each
// kept turn that opens to `entry` and for the open one, in empire.csv's
// columns. A kept turn that does not open is left out, with a warning line.
ExportFailure WriteHistoryExport(const Game& game, const std::string& folder, DataFormat format,
                                 ReportEncoding encoding, const std::optional<std::string>& entry,
                                 const TurnSources& sources);
