#include "platform/file_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

int CreateOutputFile(const std::string& name, int& handle) {
  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  handle = fd;
  return 0;
}

int WriteOutputFile(int handle, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(handle, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int CloseOutputFile(int handle) { return ::close(handle) != 0 ? errno : 0; }
