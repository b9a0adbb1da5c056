#include "platform/file_identity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
