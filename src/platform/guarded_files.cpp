#include "platform/guarded_files.h"

#include <optional>
#include <utility>

#include "platform/file_identity.h"

namespace {
std::vector<std::string> guardedPaths;
}  // namespace

void GuardFiles(std::vector<std::string> paths) { guardedPaths = std::move(paths); }

bool IsGuardedFile(const std::string& name) {
  std::optional<FileIdentity> target = IdentifyFile(name);
  if (!target) return false;  // nothing there yet: creating it replaces nothing
  for (const std::string& path : guardedPaths)
    if (IdentifyFile(path) == target) return true;
  return false;
}
