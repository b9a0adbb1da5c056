/*
 * Writes a whole text to standard output or error, going on after short writes and EINTR, and
 * returns 0 or an errno value.
 */
#include "platform/standard_output.h"

#include <unistd.h>

#include <cerrno>

namespace {

int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    // No errno comes with a zero count, and retrying could loop forever.
    if (written == 0) return EIO;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

int WriteStandardOutput(std::string_view text) { return WriteAll(STDOUT_FILENO, text); }

int WriteStandardError(std::string_view text) { return WriteAll(STDERR_FILENO, text); }
