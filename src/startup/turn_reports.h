#pragma once
// The reports over turns of an unattended run: the changes since an earlier
// turn and the trends picture of the recorded turns, each made whole as text
// before it is written.

#include <optional>
#include <string>

#include "platform/run_failure.h"

struct Game;
struct UnattendedRun;

// A report's text, or why it cannot be made.
struct TurnReportText {
  std::string text;
  std::optional<RunFailure> failure;
};

// The changes report of the player open in `game` since the turn that
// run.since names (a folder, taken relative to the current directory, or a
// recorded turn), else since the latest recorded earlier turn: code page 437
// lines with CR LF. `entry` is the password as given, for the earlier
// turn's own gate.
TurnReportText ChangesReportText(const Game& game, const UnattendedRun& run,
                                 const std::optional<std::string>& entry);

// The trends picture of the player's recorded turns: an SVG document.
TurnReportText TrendsPictureText(const Game& game, const std::optional<std::string>& entry);
