#include "platform/file_identity.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace {

// How old a directory's last change must be before its stamp is trusted.
constexpr long kStampSettleSeconds = 2;
// One read of a directory takes this much; a game's directory fits.
constexpr std::size_t kDirectoryReadBytes = std::size_t{32} * 1024;

FileIdentity IdentityOf(const struct stat& info) {
  return FileIdentity{{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino), 0}};
}

}  // namespace

std::optional<FileIdentity> IdentifyFile(const std::string& name) {
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) return std::nullopt;
  return IdentityOf(info);
}

std::optional<FileIdentity> IdentifyOpenFile(int handle) {
  struct stat info {};
  if (::fstat(handle, &info) != 0) return std::nullopt;
  return IdentityOf(info);
}

std::optional<HeldDirectory> HoldDirectory(const std::string& path) {
#ifdef O_PATH
  // A directory the user may search but not list can be held too.
  int fd = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
#else
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
  if (fd < 0) return std::nullopt;
  return HeldDirectory{fd};
}

void ReleaseDirectory(HeldDirectory directory) {
  if (directory.handle >= 0) ::close(static_cast<int>(directory.handle));
}

std::optional<FileIdentity> IdentifyFileIn(HeldDirectory directory, const std::string& name) {
  struct stat info {};
  if (::fstatat(static_cast<int>(directory.handle), name.c_str(), &info, 0) != 0) return std::nullopt;
  return IdentityOf(info);
}

std::vector<FileIdentity> IdentifyEntryIn(HeldDirectory directory, const std::string& name, bool* isLink) {
  std::vector<FileIdentity> identities;
  auto fd = static_cast<int>(directory.handle);
  struct stat entry {};
  if (::fstatat(fd, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) return identities;
  if (isLink != nullptr) *isLink = S_ISLNK(entry.st_mode);
  if (S_ISLNK(entry.st_mode)) {
    // A game file that is a link: the file it leads to is the game's, and
    // the link must stay a link.
    struct stat target {};
    if (::fstatat(fd, name.c_str(), &target, 0) == 0) identities.push_back(IdentityOf(target));
  }
  identities.push_back(IdentityOf(entry));
  return identities;
}

std::optional<std::vector<DirectoryEntry>> ReadDirectory(HeldDirectory directory) {
  // The held descriptor only finds names; a read needs one of its own.
  int fd = ::openat(static_cast<int>(directory.handle), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat folder {};
  std::vector<DirectoryEntry> entries;
  std::vector<bool> regular;
  // Left unfilled: the reads fill it, and clearing 32 KiB of stack maps eight pages.
  alignas(dirent64) std::array<char, kDirectoryReadBytes> buffer;
  bool failed = ::fstat(fd, &folder) != 0;
  while (!failed) {
    ssize_t got = ::getdents64(fd, buffer.data(), buffer.size());
    if (got <= 0) {
      failed = got < 0;
      break;
    }
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer.data() + at);
      entries.push_back({entry->d_name, static_cast<std::uint64_t>(entry->d_ino), {}});
      regular.push_back(entry->d_type == DT_REG);
      at += entry->d_reclen;
    }
  }
  // A regular file's entry number is its inode number on the file systems
  // that keep files where their directories are; one file asked tells
  // whether this one does (a union of layers gives other devices).
  auto first = std::find(regular.begin(), regular.end(), true);
  if (!failed && first != regular.end()) {
    const DirectoryEntry& probe = entries[static_cast<std::size_t>(first - regular.begin())];
    struct stat info {};
    bool trusted = ::fstatat(fd, probe.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                   info.st_dev == folder.st_dev && info.st_ino == probe.serial;
    for (std::size_t i = 0; trusted && i < entries.size(); ++i)
      if (regular[i])
        entries[i].identity = FileIdentity{{static_cast<std::uint64_t>(folder.st_dev), entries[i].serial, 0}};
  }
  ::close(fd);
  if (failed) return std::nullopt;
  return entries;
}

std::optional<DirectoryStamp> StampDirectory(HeldDirectory directory) {
  struct stat info {};
  if (::fstat(static_cast<int>(directory.handle), &info) != 0) return std::nullopt;
  DirectoryStamp stamp;
  stamp.parts = {
      static_cast<std::uint64_t>(info.st_ctim.tv_sec), static_cast<std::uint64_t>(info.st_ctim.tv_nsec),
      static_cast<std::uint64_t>(info.st_mtim.tv_sec), static_cast<std::uint64_t>(info.st_mtim.tv_nsec)};
  // The file system stamps changes by a coarse clock: a change within the
  // same tick as the last one keeps the stamp. Seconds later it cannot.
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  stamp.settled = now.tv_sec - info.st_ctim.tv_sec > kStampSettleSeconds;
  return stamp;
}

bool SameFileName(std::string_view a, std::string_view b) { return a == b; }
