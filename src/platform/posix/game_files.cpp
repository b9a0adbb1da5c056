#include "platform/game_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

std::optional<std::vector<std::uint8_t>> ReadGameFile(const std::string& name,
                                                      std::size_t maxBytes) {
  // Opened without waiting (a FIFO would block the open until a writer
  // came); only a regular file is read, anything else is as good as missing.
  int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // Grows with what arrives, so a count that promises more than the file
  // holds costs no memory.
  std::vector<std::uint8_t> bytes;
  std::size_t got = 0;
  bool failed = false;
  while (got < maxBytes) {
    std::size_t chunk = std::min<std::size_t>(maxBytes - got, 64 * 1024);
    bytes.resize(got + chunk);
    ssize_t n = ::read(fd, bytes.data() + got, chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failed = true;
      break;
    }
    got += static_cast<std::size_t>(n);
    if (n == 0) break;
  }
  if (::close(fd) != 0) failed = true;
  if (failed) return std::nullopt;
  bytes.resize(got);
  return bytes;
}

bool IsRegularFile(const std::string& name) {
  struct stat info {};
  return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

int EnterDirectory(const std::string& path) { return ::chdir(path.c_str()) == 0 ? 0 : errno; }

std::string CurrentDirectory() {
  std::string path(4096, '\0');
  if (::getcwd(path.data(), path.size()) == nullptr) return {};
  path.resize(path.find('\0'));
  return path;
}
