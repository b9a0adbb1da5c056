/*
 * Finds the user's data folder, resolves paths, and makes, writes, renames, lists and removes
 * files and folders, keeping no state between calls. Actions return 0 or an errno; lookups return
 * an empty value on failure. To replace a file so that the change survives a crash, the order is
 * WritePrivateFile under a new name, RenameOverFile onto the old one, then SyncFolder on the
 * folder. FingerprintFile lets a caller notice a changed file without reading it.
 */
#include "platform/history_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/environment.h"
#include "platform/posix/core/write_all.h"

namespace {

bool IsAbsolute(const std::optional<std::string>& value) {
  return value && !value->empty() && value->front() == '/';
}

// How far back a file's last change must lie before its fingerprint is
// trusted: FAT keeps the modification time in 2-second steps, older Unix
// file systems in seconds.
constexpr std::int64_t kSettledNanoseconds = std::int64_t{2} * 1'000'000'000;

std::int64_t Nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

int Fail(int fd) {
  int error = errno;
  ::close(fd);
  return error;
}

}  // namespace

std::string UserDataFolder() {
  // A relative XDG_DATA_HOME is invalid by its own rules and is ignored.
  if (auto data = EnvironmentValue("XDG_DATA_HOME"); IsAbsolute(data)) return *data;
  if (auto home = EnvironmentValue("HOME"); IsAbsolute(home)) {
    std::string folder = *home;
    if (folder.back() != '/') folder += '/';
    return folder + ".local/share";
  }
  return {};
}

char PathSeparator() { return '/'; }

bool IsAbsolutePath(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string AbsolutePath(const std::string& path, const std::string& base) {
  if (IsAbsolutePath(path) || base.empty()) return path;
  return base.back() == '/' ? base + path : base + "/" + path;
}

// Empty on failure, with realpath's errno left for ResolvedPath to read.
std::string RealPath(const std::string& path) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return {};
  std::string text = resolved;
  std::free(resolved);
  return text;
}

// Resolves the part of the path that exists and appends the rest as written. With /a a link to /x
// and nothing below it, /a/b/c sheds c, then b, until /a gives /x, and the result is /x/b/c. Empty
// when something other than a missing entry stops it, or when a relative path runs out of slashes.
std::string ResolvedPath(const std::string& path) {
  std::string existing = path;
  std::string missing;
  for (;;) {
    std::string real = RealPath(existing);
    if (!real.empty()) {
      if (real.back() != '/' && !missing.empty()) real += '/';
      return real + missing;
    }
    if (errno != ENOENT) return {};
    while (existing.size() > 1 && existing.back() == '/') existing.pop_back();
    std::size_t cut = existing.rfind('/');
    if (cut == std::string::npos || existing.size() <= 1) return {};
    std::string name = existing.substr(cut + 1);
    if (!missing.empty()) name.append("/").append(missing);
    missing = name;
    // A cut at 0 keeps the slash, so that /b goes on to the root and not to an empty path.
    existing.resize(cut == 0 ? 1 : cut);
  }
}

int MakePrivateFolder(const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0 ? 0 : errno; }

int MakePrivateFolders(const std::string& path) {
  // Each folder on the way, from the top; one that exists already is no failure.
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    std::string folder = path.substr(0, end);
    // For /a//b the prefixes are /a, /a/ and /a//b; the middle one repeats the first and is
    // skipped.
    if (!folder.empty() && folder.back() != '/')
      if (int error = MakePrivateFolder(folder); error != 0 && error != EEXIST) return error;
    if (end == std::string::npos) break;
  }
  // EEXIST also comes from a plain file at the last name, hence this last look.
  return IsFolder(path) ? 0 : ENOTDIR;
}

// Refuses an existing name with EEXIST. The sync comes before the close so that a later rename
// does not put the final name on data not yet on disk.
int WritePrivateFile(const std::string& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  if (int error = WriteAll(fd, bytes); error != 0) {
    ::close(fd);
    return error;
  }
  if (::fsync(fd) != 0) return Fail(fd);
  return ::close(fd) == 0 ? 0 : errno;
}

int RenameOverFile(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int SyncFolder(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // A file system that cannot sync a folder keeps its entries itself.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) return Fail(fd);
  return ::close(fd) == 0 ? 0 : errno;
}

int RenameEntry(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the flag: rename(2) would replace an empty folder
  // or a file, so an existing entry is refused first.
  struct stat info {};
  // lstat, so that a link leading nowhere counts as an entry too.
  if (::lstat(to.c_str(), &info) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::optional<std::vector<std::string>> FolderEntries(const std::string& path) {
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return std::nullopt;
  std::vector<std::string> names;
  // readdir returns null at the end and on failure alike; only errno, cleared beforehand, tells
  // them apart.
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  bool failed = errno != 0;
  ::closedir(dir);
  if (failed) return std::nullopt;
  return names;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

int RemoveEmptyFolder(const std::string& path) { return ::rmdir(path.c_str()) == 0 ? 0 : errno; }

// Asks a link itself, not its target; negative when the modification time lies ahead of the clock.
std::optional<std::int64_t> SecondsSinceChanged(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
  return static_cast<std::int64_t>(std::time(nullptr)) - static_cast<std::int64_t>(info.st_mtime);
}

std::optional<FileFingerprint> FingerprintFile(const std::string& name) {
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) return std::nullopt;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const std::int64_t modified = Nanoseconds(info.st_mtim);
  // Both times count, since a program can set the modification time back while the change time
  // moves on.
  const std::int64_t changed = Nanoseconds(info.st_ctim);
  const std::int64_t latest = modified > changed ? modified : changed;
  FileFingerprint fingerprint;
  fingerprint.facts = std::to_string(info.st_size) + " " + std::to_string(modified) + " " +
                      std::to_string(changed) + " " + std::to_string(info.st_dev) + " " +
                      std::to_string(info.st_ino);
  // A change at 10.5 s is settled from 12.5 s on; one dated in the future gives a negative age and
  // is not settled.
  fingerprint.settled = changed != 0 && Nanoseconds(now) - latest >= kSettledNanoseconds;
  return fingerprint;
}

std::uint64_t ProcessNumber() { return static_cast<std::uint64_t>(::getpid()); }
