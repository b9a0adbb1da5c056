#include "platform/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/file_identity.h"
#include "platform/guarded_files.h"

namespace {

// The descriptors looked through for another one of a pipe: far more than
// the program opens, cheap to try when closed.
constexpr long kMostDescriptors = 65536;

// Whether the pipe or socket `file`, open as `fd`, is one the program holds
// itself (its signal wake pipe, a piped standard input or output, reached
// through /proc/self/fd or /dev/fd): a write there may wait for the program
// itself, without end.
bool IsOwnPipe(int fd, const struct stat& info, const FileIdentity& file) {
  if (!S_ISFIFO(info.st_mode) && !S_ISSOCK(info.st_mode)) return false;
  long last = std::min(::sysconf(_SC_OPEN_MAX), kMostDescriptors);
  for (int other = 0; other < last; ++other)
    if (other != fd && IdentifyOpenFile(other) == file) return true;
  return false;
}

// 0 when the file open as `fd` may become the report: not a game file, not
// the program's own pipe. Asked of the open file, so the file checked is the
// file written, whatever the name leads to meanwhile.
int RefusalOf(int fd, const struct stat& info) {
  std::optional<FileIdentity> file = IdentifyOpenFile(fd);
  if (!file) return errno;
  return IsGuardedFile(*file) || IsOwnPipe(fd, info, *file) ? EACCES : 0;
}

int Fail(int fd) {
  int error = errno;
  ::close(fd);
  return error;
}

}  // namespace

#include "platform/posix/core/write_all.h"

int CreateOutputFile(const std::string& name, int& handle) {
  // A FIFO without a reader fails at once (ENXIO) instead of blocking the
  // open; once open, writes wait for a slow reader as for any file. Nothing
  // is emptied before the open file has been checked.
  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Fail(fd);
  if (int refusal = RefusalOf(fd, info); refusal != 0) {
    ::close(fd);
    return refusal;
  }
  // As O_TRUNC would: only a regular file has a length to cut.
  if (S_ISREG(info.st_mode) && ::ftruncate(fd, 0) != 0) return Fail(fd);
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return Fail(fd);
  handle = fd;
  return 0;
}

int WriteOutputFile(int handle, std::string_view bytes) { return WriteAll(handle, bytes); }

int CloseOutputFile(int handle) { return ::close(handle) != 0 ? errno : 0; }

int CreateFolders(const std::string& path) {
  // Each folder on the way, from the top; one that exists already is no failure.
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    std::string folder = path.substr(0, end);
    if (!folder.empty() && folder.back() != '/' && ::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
      return errno;
    if (end == std::string::npos) break;
  }
  struct stat status = {};
  if (::stat(path.c_str(), &status) != 0) return errno;
  return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
}
