/*
 * Device and inode numbers make the identity; stat follows symbolic links, so a link yields its
 * target's.
 */
#include "platform/file_identity.h"

#include <sys/stat.h>

std::optional<FileIdentity> IdentifyFile(const std::string& name) {
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{{static_cast<std::uint64_t>(info.st_dev),
                       static_cast<std::uint64_t>(info.st_ino), 0}};
}
