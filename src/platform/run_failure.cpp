/*
 * Maps failures to exit statuses and to lines on standard error, and keeps two process-wide
 * values, without a lock: a noted failure and the write target. Both forms of ReportFailure end in
 * the same function, so the line and the status come from one failure.
 */
#include "platform/run_failure.h"

#include <cstring>
#include <utility>

#include "platform/standard_output.h"

namespace {

std::optional<RunFailure> noted;
std::string writeTarget;

}  // namespace

int ExitStatusOf(Failure failure) {
  // There is no default label, so a compiler can warn when a new kind has no status.
  switch (failure) {
    case Failure::Usage: return 64;            // EX_USAGE
    case Failure::DamagedGameFile: return 65;  // EX_DATAERR
    case Failure::MissingInput: return 66;     // EX_NOINPUT
    case Failure::NoPrintService: return 69;   // EX_UNAVAILABLE
    case Failure::CannotCreate: return 73;     // EX_CANTCREAT
    case Failure::WriteFailed: return 74;      // EX_IOERR
    case Failure::PrinterOff: return 75;       // EX_TEMPFAIL
    case Failure::Password: return 77;         // EX_NOPERM
  }
  return 74;  // not reached: every kind has its line above
}

std::string FailureLine(const RunFailure& failure) {
  std::string line = "starledger: ";
  if (!failure.what.empty()) line.append(failure.what).append(": ");
  return line.append(failure.why);
}

int ReportFailure(const RunFailure& failure) {
  // Nothing is left to tell a failed write to: the status says it all.
  WriteStandardError(FailureLine(failure) + "\n");
  return ExitStatusOf(failure.kind);
}

int ReportFailure(Failure kind, std::string what, std::string why) {
  return ReportFailure(RunFailure{kind, std::move(what), std::move(why)});
}

void ReportWarning(const std::string& what, const std::string& why) {
  WriteStandardError("starledger: " + what + ": warning: " + why + "\n");
}

// Copied into a string at once, because a later strerror call may overwrite the text.
std::string ErrorText(int error) { return std::strerror(error); }

void NoteFailure(RunFailure failure) { noted = std::move(failure); }

std::optional<RunFailure> TakeNotedFailure() { return std::exchange(noted, std::nullopt); }

void SetWriteTarget(std::string target) { writeTarget = std::move(target); }

// The view points into the stored string, so it must not be kept across a SetWriteTarget call.
std::string_view WriteTarget() { return writeTarget; }
