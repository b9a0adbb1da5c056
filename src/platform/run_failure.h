#pragma once
// Why a run without menus (reports, exports, history) could not do all it
// was asked: the kind of failure, which alone decides the exit status, and
// the one line on standard error, "starledger: WHAT: WHY", that names the
// thing and the reason. The statuses are sysexits.h's, so that a script can
// tell one failure from another; the menus keep their own statuses.
//
// A run reports its failure with ReportFailure. Code below the run that
// knows more than the error number it hands up (a file refused as a game
// file, a print queue that does not exist) notes the failure with
// NoteFailure beside the pending I/O error; the run takes it with
// TakeNotedFailure and reports it instead of its own guess.

#include <optional>
#include <string>
#include <string_view>

enum class Failure {
  Usage,            // 64: the command line asks for something wrong
  DamagedGameFile,  // 65: a game file is there but too short or unusable
  MissingInput,     // 66: a game directory, game file or password file is missing
  NoPrintService,   // 69: no such print queue, or no print service at all
  CannotCreate,     // 73: a report file or folder cannot be made
  WriteFailed,      // 74: an I/O error while a report was written
  PrinterOff,       // 75: the printer is off or takes no jobs now: try again later
  Password,         // 77: a wrong or missing password
};

// The status of a run whose standard output was closed by its reader
// (`| head`): what a shell shows for a process that SIGPIPE ended, 128 + 13.
constexpr int kClosedOutputStatus = 141;

// The one table of exit statuses: sysexits.h's number of each kind.
int ExitStatusOf(Failure failure);

struct RunFailure {
  Failure kind = Failure::Usage;
  std::string what;  // the thing: a path, "player 2", a queue; may be empty
  std::string why;   // the reason, in words; never a password
};

// "starledger: WHAT: WHY" ("starledger: WHY" when `what` is empty), with no
// line end.
std::string FailureLine(const RunFailure& failure);

// Writes the failure's line to standard error and returns its exit status.
// The status never depends on whether the line could be written.
int ReportFailure(const RunFailure& failure);
int ReportFailure(Failure kind, std::string what, std::string why);

// Writes "starledger: WHAT: warning: WHY" to standard error: something the
// user should put right, which fails nothing.
void ReportWarning(const std::string& what, const std::string& why);

// The system's text of an error number ("No such file or directory").
std::string ErrorText(int error);

// Keeps `failure` until it is taken; a later note replaces an earlier one.
void NoteFailure(RunFailure failure);

// The failure noted since the last take, if any; clears it.
std::optional<RunFailure> TakeNotedFailure();

// From here on a fatal I/O error (io_result.h) ends the run as a failure to
// write `target` (a report file's name, "the printer"), with its line and
// status 74, instead of the menus' report. Empty again: the menus' report.
void SetWriteTarget(std::string target);

// The target set last; empty when none is.
std::string_view WriteTarget();
