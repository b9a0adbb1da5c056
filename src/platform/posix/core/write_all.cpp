/*
 * One loop drops what each write took from the front of the view until nothing is left; only the
 * signal form lets it wait for room.
 */
#include "platform/posix/core/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace {

int WriteLoop(int fd, std::string_view bytes, int waits, int waitMilliseconds) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written == 0) return EIO;
    if (errno == EINTR) continue;
    if ((errno == EAGAIN || errno == EWOULDBLOCK) && waits > 0) {
      // Spent whether poll finds room, times out or is interrupted: with 3 waits, the fourth
      // EAGAIN is returned.
      --waits;
      pollfd output = {fd, POLLOUT, 0};
      ::poll(&output, 1, waitMilliseconds);
      continue;
    }
    return errno;
  }
  return 0;
}

}  // namespace

int WriteAll(int fd, std::string_view bytes) { return WriteLoop(fd, bytes, 0, 0); }

int WriteAllFromSignal(int fd, std::string_view bytes, int waits, int waitMilliseconds) {
  int savedErrno = errno;
  int error = WriteLoop(fd, bytes, waits, waitMilliseconds);
  errno = savedErrno;
  return error;
}
