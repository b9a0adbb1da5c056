#include "platform/password_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace {

long long MillisecondsNow() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// One byte at a time up to the first line feed, so that nothing after the
// password is taken from a pipe that others may read on; 0 or the error.
int ReadFirstLine(int fd, PasswordFile& file, std::size_t maxBytes, int waitMilliseconds) {
  const long long deadline = MillisecondsNow() + waitMilliseconds;
  while (file.bytes.size() < maxBytes) {
    char byte = 0;
    ssize_t n = ::read(fd, &byte, 1);
    if (n == 1) {
      file.bytes.push_back(byte);
      if (byte == '\n') return 0;
      continue;
    }
    if (n == 0) {
      // A FIFO that no writer has opened reads as its end too: its poll
      // tells an end (a hang-up) from no writer yet (nothing).
      pollfd wait{fd, POLLIN, 0};
      if (::poll(&wait, 1, 0) > 0 || !file.bytes.empty()) return 0;
    } else if (errno == EINTR) {
      continue;
    } else if (errno != EAGAIN) {
      return errno;
    }
    long long left = deadline - MillisecondsNow();
    if (left <= 0) return ETIMEDOUT;
    pollfd wait{fd, POLLIN, 0};
    if (::poll(&wait, 1, static_cast<int>(left)) < 0 && errno != EINTR) return errno;
  }
  return 0;
}

int ReadWhole(int fd, PasswordFile& file, std::size_t maxBytes) {
  file.bytes.resize(maxBytes);
  std::size_t got = 0;
  while (got < maxBytes) {
    ssize_t n = ::read(fd, file.bytes.data() + got, maxBytes - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  file.bytes.resize(got);
  return 0;
}

}  // namespace

PasswordFile ReadPasswordFile(const std::string& name, std::size_t maxBytes, int waitMilliseconds) {
  PasswordFile file;
  // Opened without waiting: a FIFO's open would block until a writer came.
  int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    file.error = errno;
    return file;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    file.error = errno;
  } else if (S_ISDIR(info.st_mode)) {
    file.error = EISDIR;
  } else if (S_ISREG(info.st_mode)) {
    file.othersMayRead = (info.st_mode & (S_IRGRP | S_IROTH)) != 0;
    file.error = ReadWhole(fd, file, maxBytes);
  } else {
    file.error = ReadFirstLine(fd, file, maxBytes, waitMilliseconds);
  }
  ::close(fd);
  if (file.error != 0) file.bytes.clear();
  return file;
}
