// What the restore at a signal puts back, on a pipe in place of the screen.
#include "platform/posix/program/terminal_restore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace {

std::string Drain(int fd) {
  std::string bytes;
  char piece[4096];
  for (ssize_t n; (n = ::read(fd, piece, sizeof piece)) > 0;) bytes.append(piece, n);
  return bytes;
}

// Some terminfo entries have an sgr0 of 90 or 107 bytes.
TEST(TerminalRestoreTest, TheNormalAttributeGoesBackWholeWhateverItsLength) {
  for (std::size_t length : {4u, 107u, 3000u}) {
    SCOPED_TRACE(length);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    std::string normal = "\x1b[m" + std::string(length - 3, '\x0f');
    PrepareTerminalRestore(fds[1], normal);
    NoteAttributeSet(true);
    RestoreTerminalFromSignal();
    EXPECT_EQ(Drain(fds[0]), normal);
    RestoreTerminalFromSignal();  // once put back, not again
    EXPECT_EQ(Drain(fds[0]), "");
    NoteAttributeSet(true);
    RestoreTerminal();
    EXPECT_EQ(Drain(fds[0]), normal);
    ::close(fds[0]);
    ::close(fds[1]);
  }
}

}  // namespace
