#pragma once
// The reports over turns of an unattended run: the changes since an earlier
// turn and the trends picture of the recorded turns.

#include <optional>
#include <string>

#include "platform/run_failure.h"

struct Game;
struct UnattendedRun;

// How a report over turns ended: made, a failure of its input, or the I/O
// error of its output.
struct TurnReportResult {
  std::optional<RunFailure> failure;
  int ioError = 0;
  bool created = false;  // whether the output was opened before the error
};

// The changes report of the player open in `game` since the turn that
// run.since names (a folder, taken relative to the current directory, or a
// recorded turn), else since the latest recorded earlier turn; written to the
// file `fileName` or, with --printer, printed. `entry` is the password as
// given, for the earlier turn's own gate.
TurnReportResult MakeChangesReport(const Game& game, const UnattendedRun& run, const std::string& fileName,
                                   const std::optional<std::string>& entry);

// The trends picture of the player's recorded turns, as SVG into `fileName`.
TurnReportResult MakeTrendsPicture(const Game& game, const std::string& fileName,
                                   const std::optional<std::string>& entry);
