#pragma once
// The command line: the usage text and the version, an unknown option, a
// usage error, the options of an unattended run, and the game directory, each
// answered or taken before anything else is done.

#include <optional>
#include <string>

#include "history/history_place.h"
#include "startup/unattended_options.h"

enum class InfoRequest { None, Help, Version, UnknownOption, UsageError };

struct CommandLine {
  InfoRequest request = InfoRequest::None;
  std::string unknownOption;                // the argument, for UnknownOption
  std::string usageError;                   // the complaint, for UsageError
  std::string gameArgument;                 // the game directory as given; empty when none
  std::optional<UnattendedRun> unattended;  // given any of its options: reports made without a question
  HistoryChoice history;                    // --no-history, --game-name NAME
  bool listHistory = false;                 // --history: list the recorded turns (of the game `gameArgument`)
};

// Options and the game directory in any order, the GNU way: "--help" or
// "-h", "--version", the options of an unattended run (unattended_options.h;
// a value follows as the next argument, unless that begins with "--", or
// after "="), "--" (every later argument is the game directory, whatever it
// begins with), or any other argument that begins with '-', which is an
// unknown option. "--password" is refused: an argument is seen by every user
// of the machine. A second argument that is no option is a usage error. The
// switch word that masks planets counts only as the first argument; a
// directory of that name elsewhere is given as "./zephyr".
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The text printed for a request (empty for None and UnknownOption),
// lines ending in "\n".
std::string InfoText(InfoRequest request);

// Writes the request's text to standard output; returns the exit status: 0,
// or the error number of a failed write.
int WriteInfo(InfoRequest request);

// The complaint about an unknown option: one line naming it, then the
// usage lines; lines ending in "\n".
std::string UnknownOptionText(const std::string& option);

// Writes that complaint to standard error; returns the exit status
// of a usage error, 64 (run_failure.h).
int WriteUnknownOption(const std::string& option);

// Writes the one line of a usage error to standard error; returns 64.
int WriteUsageError(const std::string& complaint);
