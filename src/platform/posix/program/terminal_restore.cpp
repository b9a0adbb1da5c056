#include "platform/posix/program/terminal_restore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "platform/posix/program/terminal_modes.h"
#include "platform/posix/core/write_all.h"

namespace {

// How often, and how long each time, a signal's restore waits for terminal
// output that is full for a moment; a stopped terminal gets no more.
constexpr int kOutputTries = 5;
constexpr int kOutputWaitMilliseconds = 20;

int screenFd = -1;
volatile std::sig_atomic_t screenIsTerminal = 0;
// The normal attribute's sequence, as long as the terminal's entry makes it;
// a handler reads only the pointer and the length, set once it is in place.
std::string normalStorage;
const char* volatile normalBytes = nullptr;
volatile std::sig_atomic_t normalLength = 0;
volatile std::sig_atomic_t attributeSet = 0;
volatile std::sig_atomic_t lineOpen = 0;

// Writes what the terminal takes without blocking; the file status flags are
// shared with the shell, so they are put back as they were.
void WriteWithoutWaiting(std::string_view bytes) {
  int flags = ::fcntl(screenFd, F_GETFL);
  if (flags < 0 || ::fcntl(screenFd, F_SETFL, flags | O_NONBLOCK) != 0) return;
  WriteAllFromSignal(screenFd, bytes, kOutputTries, kOutputWaitMilliseconds);
  ::fcntl(screenFd, F_SETFL, flags);
}

void WriteScreen(std::string_view bytes, bool wait) {
  if (wait)
    WriteAll(screenFd, bytes);
  else
    WriteWithoutWaiting(bytes);
}

void Restore(bool wait) {
  if (attributeSet) {
    attributeSet = 0;
    WriteScreen({normalBytes, static_cast<std::size_t>(normalLength)}, wait);
  }
  // The shell's prompt then starts a line of its own, not after ours.
  if (lineOpen && screenIsTerminal) {
    lineOpen = 0;
    WriteScreen("\r\n", wait);
  }
  LeaveKeyMode();
}

}  // namespace

void PrepareTerminalRestore(int fd, std::string_view sequence) {
  screenFd = fd;
  screenIsTerminal = ::isatty(fd);
  normalLength = 0;  // a signal meanwhile writes none of it
  normalStorage.assign(sequence);
  normalBytes = normalStorage.data();
  normalLength = static_cast<std::sig_atomic_t>(normalStorage.size());
}

void NoteAttributeSet(bool set) { attributeSet = set; }

void NoteLineOpen(bool open) { lineOpen = open; }

bool LineIsOpen() { return lineOpen != 0; }

void RestoreTerminal() { Restore(/*wait=*/true); }

void RestoreTerminalFromSignal() {
  int savedErrno = errno;
  Restore(/*wait=*/false);
  errno = savedErrno;
}
