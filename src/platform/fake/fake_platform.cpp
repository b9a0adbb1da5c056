/*
 * Stands in for the console, printer and standard streams by working on one shared state object: a
 * test queues input and error codes there, runs the program's code, then reads back what was
 * written. Reads take from the front of the queues, and running out of keys or lines ends the
 * process. Screen control and line echo pass through Marker, so they appear in the same screen
 * text as ordinary output.
 */
#include "platform/fake/fake_platform.h"

#include <unistd.h>

#include <cstdio>

#include "platform/console.h"
#include "platform/file_output.h"
#include "platform/guarded_files.h"
#include "platform/io_result.h"
#include "platform/printer.h"
#include "platform/run_failure.h"
#include "platform/standard_output.h"
#include "terminal/terminal_text.h"

FakePlatform& Fake() {
  static FakePlatform fake;
  return fake;
}

void ResetPlatform() {
  // The pending I/O error, noted failure, write target and guard live outside the fake, so
  // assigning a new one would leave them to leak into the next test.
  Fake() = FakePlatform{};
  TakeIoResult();
  TakeNotedFailure();
  SetWriteTarget("");
  GuardFiles({}, {});
}

void ConsoleInit() {}
void ConsoleInitUnattended() {}
void ConsoleRestore() {}
void ConsoleHold() {}
void ConsoleRelease() {}

void ConsoleExit(int status) {
  // _exit runs no exit handlers or static destructors and flushes no stdio buffers, so buffered
  // output would be lost without this.
  std::fflush(nullptr);
  ::_exit(status);
}

int ConsoleWriteBytes(std::string_view text) {
  if (Fake().consoleWriteError != 0) return Fake().consoleWriteError;
  Fake().screen.append(text);
  return 0;
}

// The fake screen keeps the bytes: tests see the text as the program made it.
int ConsoleWriteGameText(std::string_view text) { return ConsoleWriteBytes(text); }

// A terminal named as a report file shows game text as a UTF-8 terminal does.
int WriteGameTextTo(int handle, std::string_view text) {
  return WriteOutputFile(handle, ShowGameText(Utf8TerminalText(), text));
}

// Goes to the process's real stderr, not the fake's standardError, so it outlives a process that
// is about to end.
void ConsoleWriteReport(std::string_view line) { std::fwrite(line.data(), 1, line.size(), stderr); }

namespace {
[[noreturn]] void EndOfInput() {
  std::fputs("end of input\n", stderr);
  ExitProgram(1);
}

void Marker(const char* text) {
  // Nothing is written while an error is pending, so the first error is the one kept.
  if (PendingIoError() != 0) return;
  if (int error = ConsoleWriteBytes(text); error != 0) SetIoError(error);
}
}  // namespace

std::deque<Key> Keys(std::string_view characters) {
  std::deque<Key> keys;
  for (char c : characters) keys.push_back(CharacterKey(static_cast<unsigned char>(c)));
  return keys;
}

Key ReadKey() {
  if (Fake().keys.empty()) EndOfInput();
  Key key = Fake().keys.front();
  Fake().keys.pop_front();
  return key;
}

static std::string TakeLine(std::size_t maxChars, bool echo) {
  // Recorded before the checks below, so a read refused by a pending error still logs its limit.
  Fake().lineLimits.push_back(maxChars);
  if (PendingIoError() != 0) return {};
  if (Fake().lines.empty()) EndOfInput();
  // With maxChars 5, "report" gives "repor"; the "t" goes with the popped entry and is not left
  // for the next read.
  std::string line = Fake().lines.front().substr(0, maxChars);
  Fake().lines.pop_front();
  if (echo) Marker(line.c_str());
  Marker("\r\n");
  return line;
}

std::string ReadLine(std::size_t maxChars) { return TakeLine(maxChars, true); }
std::string ReadPassword(std::size_t maxChars) { return TakeLine(maxChars, false); }
bool KeysAreTyped() { return Fake().keysAreTyped; }
std::string FileSystemName(const std::string& typed) { return typed; }

void ClearScreen() { Marker("<clear>"); }
void HighIntensity() { Marker("<high>"); }
void LowIntensity() { Marker("<low>"); }
void NormalAttribute() { Marker("<normal>"); }
WindowSize ConsoleWindowSize() {
  // The last size stays and repeats, so the queue must never be empty.
  WindowSize size = Fake().windowSizes.front();
  if (Fake().windowSizes.size() > 1) Fake().windowSizes.pop_front();
  return size;
}

bool PrinterReady() { return Fake().printerReady; }

const PrinterOutcome& LastPrinterOutcome() { return Fake().printerOutcome; }

int PrinterSubmit(std::string_view bytes, PrintJobKind kind, const PrintJobDescription& job) {
  // A refused job returns here and is not recorded in printerJobs.
  if (Fake().printerSubmitError != 0) return Fake().printerSubmitError;
  Fake().printerJobs.push_back({std::string(bytes), kind, job});
  return 0;
}

int WriteStandardOutput(std::string_view text) {
  if (Fake().standardOutputError != 0) return Fake().standardOutputError;
  Fake().standardOutput.append(text);
  return 0;
}

bool StandardStreamsAreTerminal() { return Fake().standardStreamsAreTerminal; }

int WriteStandardError(std::string_view text) {
  if (Fake().standardErrorError != 0) return Fake().standardErrorError;
  Fake().standardError.append(text);
  return 0;
}
