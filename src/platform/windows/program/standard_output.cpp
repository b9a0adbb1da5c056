/*
 * Writes text to the standard streams through WriteAll, and tells whether input and output are
 * both consoles.
 */
#include "platform/standard_output.h"

#include <windows.h>

#include "platform/windows/core/write_all.h"

int WriteStandardOutput(std::string_view text) { return WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), text); }

int WriteStandardError(std::string_view text) { return WriteAll(GetStdHandle(STD_ERROR_HANDLE), text); }

bool StandardStreamsAreTerminal() {
  DWORD mode = 0;
  // GetConsoleMode fails on a file or a pipe, so redirecting either stream gives false.
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0 &&
         GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}
