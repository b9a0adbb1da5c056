#include "platform/guarded_files.h"

#include <algorithm>
#include <optional>

namespace {

struct Guard {
  std::vector<FileIdentity> filesAtStart;
  std::vector<HeldDirectory> directories;
  std::vector<std::string> names;
};

Guard guard;

bool Holds(const std::vector<FileIdentity>& files, const FileIdentity& file) {
  return std::find(files.begin(), files.end(), file) != files.end();
}

}  // namespace

void GuardFiles(const std::vector<std::string>& directories, const std::vector<std::string>& names) {
  for (HeldDirectory directory : guard.directories) ReleaseDirectory(directory);
  guard = Guard{};
  guard.names = names;
  std::vector<FileIdentity> seen;
  for (const std::string& path : directories) {
    // The game directory is often the start directory too: held once.
    std::optional<FileIdentity> identity = IdentifyFile(path);
    if (!identity || Holds(seen, *identity)) continue;
    seen.push_back(*identity);
    std::optional<HeldDirectory> directory = HoldDirectory(path);
    if (directory) guard.directories.push_back(*directory);
    for (const std::string& name : names) {
      // A directory that cannot be held still has its files of now guarded.
      std::optional<FileIdentity> file = directory ? IdentifyFileIn(*directory, name)
                                                   : IdentifyFile(std::string(path).append("/").append(name));
      if (file) guard.filesAtStart.push_back(*file);
    }
  }
}

bool IsGuardedFile(const FileIdentity& file) {
  if (Holds(guard.filesAtStart, file)) return true;
  for (HeldDirectory directory : guard.directories)
    for (const std::string& name : guard.names)
      if (IdentifyFileIn(directory, name) == file) return true;
  return false;
}
