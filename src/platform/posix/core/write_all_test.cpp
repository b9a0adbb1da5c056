// The POSIX write loop, under the writes the system really gives: short
// writes, a write that takes nothing, a pipe without reader, full output.
#include "platform/posix/core/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "platform/file_output.h"
#include "scratch_dir.h"

namespace {

// write(2) on this descriptor takes no byte and reports no error, as some
// devices and file systems do (the unit tests link with --wrap=write).
int takesNothing = -1;

struct Pipe {
  Pipe() { EXPECT_EQ(::pipe(fds), 0); }
  ~Pipe() {
    for (int fd : fds)
      if (fd >= 0) ::close(fd);
  }
  void CloseReader() {
    ::close(fds[0]);
    fds[0] = -1;
  }
  int fds[2] = {-1, -1};
};

TEST(WriteAllTest, AWriteThatTakesNothingIsAnIoErrorNotAnEndlessLoop) {
  Pipe pipe;
  takesNothing = pipe.fds[1];
  EXPECT_EQ(WriteAll(pipe.fds[1], "text"), EIO);
  EXPECT_EQ(WriteOutputFile(pipe.fds[1], "report line\r\n"), EIO);
  EXPECT_EQ(WriteAllFromSignal(pipe.fds[1], "\r\n", 5, 1), EIO);
  takesNothing = -1;
}

TEST(WriteAllTest, AShortWriteIsContinuedAndTheFailureAfterItReported) {
  ScratchDir scratch;
  std::string name = scratch.path + "/report.txt";
  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  rlimit saved = {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = {10, saved.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int error = WriteOutputFile(fd, std::string(100, 'x'));  // 10 bytes go, then EFBIG
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  struct stat status = {};
  ::fstat(fd, &status);
  ::close(fd);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(status.st_size, 10);
}

TEST(WriteAllTest, APipeWithoutReaderIsEpipe) {
  Pipe pipe;
  pipe.CloseReader();
  auto previousHandler = std::signal(SIGPIPE, SIG_IGN);
  EXPECT_EQ(WriteAll(pipe.fds[1], "text"), EPIPE);
  std::signal(SIGPIPE, previousHandler);
}

TEST(WriteAllTest, TheSignalFormGivesUpOnFullOutputAndKeepsErrno) {
  Pipe pipe;
  ::fcntl(pipe.fds[1], F_SETFL, O_NONBLOCK);
  std::string chunk(4096, 'x');
  while (::write(pipe.fds[1], chunk.data(), chunk.size()) > 0) {
  }
  errno = EDOM;
  EXPECT_EQ(WriteAllFromSignal(pipe.fds[1], "\r\n", 3, 1), EAGAIN);
  EXPECT_EQ(errno, EDOM);
  // Once there is room, all of it goes.
  char drained[4096];
  ASSERT_GT(::read(pipe.fds[0], drained, sizeof drained), 0);
  EXPECT_EQ(WriteAllFromSignal(pipe.fds[1], "\r\n", 3, 1), 0);
  EXPECT_EQ(errno, EDOM);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-reserved-identifier): the linker's names for --wrap=write
extern "C" ssize_t __real_write(int fd, const void* bytes, size_t size);

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" ssize_t __wrap_write(int fd, const void* bytes, size_t size) {
  if (fd == takesNothing) return 0;
  return __real_write(fd, bytes, size);
}
