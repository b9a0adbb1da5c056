#include "platform/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/write_all.h"

int CreateOutputFile(const std::string& name, int& handle) {
  // A FIFO without a reader fails at once (ENXIO) instead of blocking the
  // open; once open, writes wait for a slow reader as for any file.
  int fd =
      ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    int error = errno;
    ::close(fd);
    return error;
  }
  handle = fd;
  return 0;
}

int WriteOutputFile(int handle, std::string_view bytes) { return WriteAll(handle, bytes); }

int CloseOutputFile(int handle) { return ::close(handle) != 0 ? errno : 0; }

int CreateFolders(const std::string& path) {
  // Each folder on the way, from the top; one that exists already is no failure.
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    std::string folder = path.substr(0, end);
    if (!folder.empty() && folder.back() != '/' && ::mkdir(folder.c_str(), 0777) != 0 &&
        errno != EEXIST)
      return errno;
    if (end == std::string::npos) break;
  }
  struct stat status = {};
  if (::stat(path.c_str(), &status) != 0) return errno;
  return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
}
