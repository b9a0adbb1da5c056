#include "platform/game_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/io_result.h"

std::optional<std::vector<std::uint8_t>> ReadGameFile(const std::string& name, std::size_t maxBytes) {
  // Opened without waiting (a FIFO would block the open until a writer
  // came); only a regular file is read, anything else is as good as missing.
  int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    EndWhenNoDescriptorIsLeft(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // Room for the whole file and a byte more, to see its end without a
  // larger buffer; it grows only for a file that grew since. Sized by the
  // file, so a count that promises more than the file holds costs no memory.
  std::vector<std::uint8_t> bytes(
      std::min<std::size_t>(maxBytes, static_cast<std::size_t>(info.st_size) + 1));
  std::size_t got = 0;
  bool failed = false;
  for (;;) {
    if (got == bytes.size()) {
      if (got >= maxBytes) break;
      bytes.resize(std::min<std::size_t>(maxBytes, got + std::size_t{64} * 1024));
    }
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failed = true;
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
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
