/*
 * Keeps the first I/O error in one slot until TakeIoResult empties it or CheckIo ends the run with
 * it; the fatal paths here all finish in ExitProgram.
 */
#include "platform/io_result.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/console.h"
#include "platform/run_failure.h"

namespace {
int pendingIoError = 0;
}

int PendingIoError() { return pendingIoError; }

void SetIoError(int error) {
  if (pendingIoError == 0) pendingIoError = error;
}

int TakeIoResult() {
  int error = pendingIoError;
  pendingIoError = 0;
  return error;
}

void CheckIo() {
  if (pendingIoError != 0) FatalIoError(pendingIoError);
}

void FatalIoError(int error) {
  // A run without menus ends as a failure to write what it was writing.
  if (!WriteTarget().empty())
    ExitProgram(ReportFailure(Failure::WriteFailed, std::string(WriteTarget()), ErrorText(error)));
  // Reached only with an empty WriteTarget, since ExitProgram never returns; on Linux error 5
  // gives "I/O error 5 (Input/output error)".
  std::string line =
      "Runtime error: I/O error " + std::to_string(error) + " (" + std::strerror(error) + ")\r\n";
  ConsoleWriteReport(line);
  ExitProgram(error);
}

void EndWhenNoDescriptorIsLeft(int error) {
  if (error == EMFILE || error == ENFILE) FatalIoError(error);
}

void OutOfMemory() {
  // One literal, not pieced together as in FatalIoError, because building strings could need
  // memory that has run out.
  ConsoleWriteReport("Runtime error: out of memory\r\n");
  ExitProgram(ENOMEM);
}

void ExitProgram(int status) {
  // Has to come first, as ConsoleExit does not return.
  ConsoleRestore();
  ConsoleExit(status);
}
