#pragma once
// The scripted console, printer and standard output that unit tests, fuzz
// targets and benchmarks link in place of the terminal, the print service and
// the process's output (platform/posix/ and platform/windows/ hold the real ones).

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/key.h"
#include "terminal/screen_rows.h"
#include "platform/printer.h"
#include "platform/printer_outcome.h"

struct FakePlatform {
  std::deque<Key> keys;           // ReadKey takes from the front
  std::deque<std::string> lines;  // ReadLine / ReadPassword take from the front
  bool keysAreTyped = false;      // KeysAreTyped: a terminal rather than a pipe
  std::string screen;             // everything written to the console, with markers
                                  // "<clear>", "<high>", "<low>", "<normal>"
  int consoleWriteError = 0;      // when not 0, console writes fail with it
  bool printerReady = true;
  int printerSubmitError = 0;
  struct Job {
    std::string bytes;
    PrintJobKind kind;
    PrintJobDescription description;
  };
  std::vector<Job> printerJobs;
  PrinterOutcome printerOutcome;  // what LastPrinterOutcome tells
  // ConsoleWindowSize gives the front one, and takes it away while others
  // follow: a script of the window's sizes, read after read.
  std::deque<WindowSize> windowSizes = {{25, 80, false}};
  std::vector<std::size_t> lineLimits;      // maxChars of each ReadLine / ReadPassword
  std::string standardOutput;               // what WriteStandardOutput wrote
  int standardOutputError = 0;              // when not 0, WriteStandardOutput fails with it
  std::string standardError;                // what WriteStandardError wrote
  int standardErrorError = 0;               // when not 0, WriteStandardError fails with it
  bool standardStreamsAreTerminal = false;  // StandardStreamsAreTerminal
};

// The fake's state; ResetPlatform() starts it afresh.
FakePlatform& Fake();

// One character key for each of `characters`, for FakePlatform::keys.
std::deque<Key> Keys(std::string_view characters);

// Resets the fake, the pending I/O error and the guarded files.
void ResetPlatform();
