#include "platform/file_output.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>

#include "platform/file_identity.h"
#include "platform/guarded_files.h"
#include "platform/posix/core/write_all.h"

namespace {

// The descriptors looked through for another one of a pipe: far more than
// the program opens, cheap to try when closed.
constexpr long kMostDescriptors = 65536;
// Symbolic links followed from a report's name to its file, as the system
// follows them.
constexpr int kMostLinks = 40;
// Names tried for the file written beside a report before giving up.
constexpr int kTemporaryNameTries = 100;

// A report file not closed yet (written beside its name, or new under it),
// so that an end of the program that closes nothing (a signal, the fatal I/O
// error report) leaves none of it behind. Slots, not a container: a signal
// handler reads them.
struct Unfinished {
  volatile sig_atomic_t folder = -1;
  std::array<char, NAME_MAX + 1> name{};
};
std::array<Unfinished, 4> unfinished;

// False when no slot is free or the name does not fit one.
bool Remember(int folder, const std::string& name) {
  if (name.size() >= Unfinished{}.name.size()) return false;
  for (Unfinished& slot : unfinished) {
    if (slot.folder != -1) continue;
    std::snprintf(slot.name.data(), slot.name.size(), "%s", name.c_str());
    slot.folder = folder;
    return true;
  }
  return false;
}

void Forget(int folder) {
  for (Unfinished& slot : unfinished)
    if (slot.folder == folder) slot.folder = -1;
}

// A folder and a name in it, as a path names them ("." for no folder).
struct Place {
  std::string folder;
  std::string name;
};

Place PlaceOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

FileIdentity IdentityOf(const struct stat& info) {
  return FileIdentity{{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino), 0}};
}

// Whether the pipe or socket `file`, open as `fd`, is one the program holds
// itself (its signal wake pipe, a piped standard input or output, reached
// through /proc/self/fd or /dev/fd): a write there may wait for the program
// itself, without end.
bool IsOwnPipe(int fd, const struct stat& info) {
  if (!S_ISFIFO(info.st_mode) && !S_ISSOCK(info.st_mode)) return false;
  FileIdentity file = IdentityOf(info);
  long last = std::min(::sysconf(_SC_OPEN_MAX), kMostDescriptors);
  for (int other = 0; other < last; ++other)
    if (other != fd && IdentifyOpenFile(other) == file) return true;
  return false;
}

int Fail(int fd) {
  int error = errno;
  ::close(fd);
  return error;
}

int Blocking(int fd) {
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return Fail(fd);
  return 0;
}

// A device, a FIFO or a socket: its bytes go to it directly. It is opened
// without O_CREAT (nothing is made) and without waiting for a FIFO's reader.
int OpenDirectly(int folder, const std::string& name, OutputFile& file) {
  int fd = ::openat(folder, name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Fail(fd);
  // Swapped for a regular file since it was looked at: that one is written
  // beside, never here.
  if (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return S_ISDIR(info.st_mode) ? EISDIR : EAGAIN;
  }
  if (IsOwnPipe(fd, info)) {
    ::close(fd);
    return EACCES;
  }
  if (int error = Blocking(fd); error != 0) return error;
  file.handle = fd;
  file.terminal = S_ISCHR(info.st_mode) && ::isatty(fd) == 1;
  return 0;
}

// A regular file in a folder where nothing may be made: written in place, as
// before it was replaced whole. Only the file looked at and checked is
// emptied, and only when it holds something.
int WriteInPlace(int folder, const std::string& name, const struct stat& looked, OutputFile& file) {
  int fd = ::openat(folder, name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Fail(fd);
  if (IdentityOf(info) != IdentityOf(looked) || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return EAGAIN;
  }
  if (std::string gameFile = GuardedFileName(IdentityOf(info)); !gameFile.empty()) {
    ::close(fd);
    file.gameFile = gameFile;
    return EACCES;
  }
  if (info.st_size > 0 && ::ftruncate(fd, 0) != 0) return Fail(fd);
  if (int error = Blocking(fd); error != 0) return error;
  file.handle = fd;
  return 0;
}

// A regular file, there (`existing`) or new: written under a name of its own
// beside it (O_EXCL, so it is a file this call made), renamed at the close.
// It takes the earlier file's mode and, where allowed, its owner.
int CreateBeside(int folder, const std::string& name, const struct stat* existing, OutputFile& file) {
  static unsigned made = 0;
  static const pid_t process = ::getpid();
  std::string temporary;
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < kTemporaryNameTries; ++tries) {
    temporary = ".starledger-" + std::to_string(process) + "-" + std::to_string(++made);
    fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    if (existing != nullptr && (errno == EACCES || errno == EPERM))
      return WriteInPlace(folder, name, *existing, file);
    return errno;
  }
  if (existing != nullptr) {
    (void)::fchmod(fd, existing->st_mode & 07777);
    static const uid_t user = ::geteuid();
    static const gid_t group = ::getegid();
    if (existing->st_uid != user || existing->st_gid != group)
      (void)::fchown(fd, existing->st_uid, existing->st_gid);
  }
  Remember(folder, temporary);
  file.handle = fd;
  file.folder = folder;
  file.temporary = std::move(temporary);
  file.name = name;
  return 0;
}

// A name no file has: made under it at once (O_EXCL, so a file this call
// made, in the folder checked), there being no earlier file to keep whole; a
// rename would cost the folder two more searches and an entry removed. Until
// it is closed it is unfinished, removed by an end that closes nothing. Made
// beside instead when the name was taken meanwhile or cannot be remembered,
// and for a game file's name (in a folder that holds no game), which the file
// itself would otherwise make a game's folder before the close checks it.
int CreateNew(int folder, const std::string& name, OutputFile& file) {
  if (IsGameFileName(name)) return CreateBeside(folder, name, nullptr, file);
  int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? CreateBeside(folder, name, nullptr, file) : errno;
  if (!Remember(folder, name)) {
    ::unlinkat(folder, name.c_str(), 0);
    ::close(fd);
    return CreateBeside(folder, name, nullptr, file);
  }
  file.handle = fd;
  file.folder = folder;
  file.name = name;
  return 0;
}

// The name a regular report file is written under until its close.
const std::string& WrittenName(const OutputFile& file) {
  return file.temporary.empty() ? file.name : file.temporary;
}

// Where one step from a report's name leads: the file opened (or a failure),
// or a symbolic link to follow to `next`.
struct Step {
  int error = 0;
  std::optional<std::string> next;
};

// A game file's name, or a name that leads to a game file: the file stays.
Step Refused(OutputFile& file, const std::string& gameFile) {
  file.gameFile = gameFile;
  return {EACCES, {}};
}

// Opens the report file `place.name` of the folder held as `folder`, or says
// which link to follow. Asked of the entry itself, never through a link: a
// link's name and the file it leads to both meet the guard.
Step OpenIn(int folder, const Place& place, OutputFile& file) {
  if (place.name.empty()) return {EISDIR, {}};
  if (std::string gameFile = GuardedNameIn(HeldDirectory{folder}, place.name); !gameFile.empty())
    return Refused(file, gameFile);
  struct stat entry {};
  if (::fstatat(folder, place.name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return {errno, {}};
    return {CreateNew(folder, place.name, file), {}};
  }
  if (S_ISLNK(entry.st_mode)) {
    if (std::string gameFile = GuardedFileName(IdentityOf(entry)); !gameFile.empty())
      return Refused(file, gameFile);
    // A link to a device or a pipe (/dev/stdout, /proc/self/fd/N, whose
    // targets are no paths) is opened through; one to a regular file, or to
    // nothing yet, is followed to the name it leads to.
    struct stat target {};
    if (::fstatat(folder, place.name.c_str(), &target, 0) == 0 && !S_ISREG(target.st_mode) &&
        !S_ISDIR(target.st_mode))
      return {OpenDirectly(folder, place.name, file), {}};
    std::string next(4096, '\0');
    ssize_t length = ::readlinkat(folder, place.name.c_str(), next.data(), next.size());
    if (length <= 0) return {length < 0 ? errno : ENOENT, {}};
    if (static_cast<std::size_t>(length) == next.size()) return {ENAMETOOLONG, {}};
    next.resize(static_cast<std::size_t>(length));
    if (next.front() != '/') next = place.folder + "/" + next;
    return {0, next};
  }
  if (S_ISDIR(entry.st_mode)) return {EISDIR, {}};
  if (!S_ISREG(entry.st_mode)) return {OpenDirectly(folder, place.name, file), {}};
  if (std::string gameFile = GuardedFileName(IdentityOf(entry)); !gameFile.empty())
    return Refused(file, gameFile);
  // A file the user may not write stays as it is, as when it was written in place.
  if (::faccessat(folder, place.name.c_str(), W_OK, AT_EACCESS) != 0) return {errno, {}};
  return {CreateBeside(folder, place.name, &entry, file), {}};
}

}  // namespace

int CreateOutputFile(const std::string& name, OutputFile& file) {
  file = OutputFile{};
  Place place = PlaceOf(name);
  for (int links = 0; links <= kMostLinks; ++links) {
    // The folder is held from the check to the rename: the folder checked
    // is the folder written, wherever its path leads meanwhile.
    int folder = ::open(place.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return errno;
    Step step = OpenIn(folder, place, file);
    if (file.folder != folder) ::close(folder);
    if (!step.next) return step.error;
    place = PlaceOf(*step.next);
  }
  return ELOOP;
}

int WriteOutputFile(int handle, std::string_view bytes) { return WriteAll(handle, bytes); }

int CloseOutputFile(OutputFile& file) {
  int error = ::close(file.handle) != 0 ? errno : 0;
  if (file.folder >= 0) {
    auto folder = static_cast<int>(file.folder);
    // A folder that came to hold a game meanwhile gets no game file's name.
    if (error == 0 && !GuardedNameIn(HeldDirectory{file.folder}, file.name).empty()) error = EACCES;
    if (error == 0 && !file.temporary.empty() &&
        ::renameat(folder, file.temporary.c_str(), folder, file.name.c_str()) != 0)
      error = errno;
    if (error != 0) ::unlinkat(folder, WrittenName(file).c_str(), 0);
    Forget(folder);
    ::close(folder);
  }
  file = OutputFile{};
  return error;
}

void AbandonOutputFile(OutputFile& file) {
  ::close(file.handle);
  if (file.folder >= 0) {
    auto folder = static_cast<int>(file.folder);
    ::unlinkat(folder, WrittenName(file).c_str(), 0);
    Forget(folder);
    ::close(folder);
  }
  file = OutputFile{};
}

void RemoveUnfinishedOutputFiles() {
  int savedErrno = errno;
  for (Unfinished& slot : unfinished) {
    int folder = slot.folder;
    if (folder == -1) continue;
    ::unlinkat(folder, slot.name.data(), 0);
    slot.folder = -1;
  }
  errno = savedErrno;
}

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

std::string PathInFolder(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

bool IsRelativePath(const std::string& path) { return !path.starts_with('/'); }
