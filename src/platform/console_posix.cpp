// Minimal console until the terminal layer lands: plain stdin/stdout.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/console.h"
#include "platform/io_result.h"

void ConsoleInit() {}
void ConsoleRestore() {}
// _exit runs no exit handlers and flushes no stdio buffers.
void ConsoleExit(int status) { ::_exit(status); }

// A write may take only part of the text, so the loop drops what was taken and goes on; a signal's
// interruption is retried.
int ConsoleWriteBytes(std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(1, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

void ConsoleWriteReport(std::string_view line) { ConsoleWriteBytes(line); }

int ReadKey() {
  unsigned char c;
  // One byte per read, so nothing beyond the key is taken from the input.
  if (::read(0, &c, 1) != 1) {
    ConsoleWriteBytes("end of input\r\n");
    ExitProgram(1);
  }
  return c;
}

// Characters past the limit are still read up to the LF, so they don't spill into the next read:
// "abcd\r\n" with a limit of 3 gives "abc".
std::string ReadLine(std::size_t maxChars) {
  std::string line;
  for (;;) {
    int c = ReadKey();
    if (c == '\n') break;
    if (c != '\r' && line.size() < maxChars) line.push_back(static_cast<char>(c));
  }
  ConsoleWriteBytes(line);
  ConsoleWriteBytes("\r\n");
  return line;
}

std::string ReadPassword(std::size_t maxChars) {
  std::string line;
  for (;;) {
    int c = ReadKey();
    if (c == '\n') break;
    if (c != '\r' && line.size() < maxChars) line.push_back(static_cast<char>(c));
  }
  // Only the line end is shown.
  ConsoleWriteBytes("\r\n");
  return line;
}

void ClearScreen() {}
void HighIntensity() {}
void LowIntensity() {}
void NormalAttribute() {}
int ScreenBottomRow() { return 24; }
