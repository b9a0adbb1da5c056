#pragma once
// Recording the turn a player was let in to: the four files as they are in
// the current directory (the game's), kept in the history beside the turns
// recorded before. A turn appears whole or not at all: it is written into a
// folder of its own beside the others and renamed into place; a turn seen
// again costs a look at the four files' fingerprints (history_files.h) and
// reading two small files when the fingerprints kept with the turn are
// theirs, reading and hashing the four files otherwise; the same turn with
// other bytes (the host ran it again) replaces the one kept.

#include <string>

#include "history/history_layout.h"
#include "history/history_place.h"

enum class Recording {
  Off,       // no history is kept (off by choice, or no place for one)
  Recorded,  // the turn is new in the history
  Kept,      // the same bytes were recorded before: nothing written
  Replaced,  // the turn was recorded before with other bytes
  Failed,
};

struct RecordingOutcome {
  Recording result = Recording::Off;
  int turn = 0;
  std::string folder;           // the turn's folder in the history, once known
  std::string problem;          // for Failed, and for Off with a reason: what went wrong
  bool byFingerprints = false;  // Kept because the fingerprints matched: no game file read
};

// Records player `player`'s files of the current directory, the game `game`
// whose real path is `gamePath`. Never inside the game's folder.
RecordingOutcome RecordTurn(const HistoryPlace& place, const GameIdentity& game, const std::string& gamePath,
                            int player);

// The same for the game of the current directory: its real path, or the
// name chosen for it.
RecordingOutcome RecordPlayerTurn(const HistoryPlace& place, int player);

// Why an unattended run warns that nothing was recorded (its line is
// "starledger: history: warning: WHY"); empty when nothing is to be said.
std::string RecordingWarning(const RecordingOutcome& outcome);
