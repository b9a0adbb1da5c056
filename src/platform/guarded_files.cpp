/*
 * Keeps a list of paths and tells whether a name leads to the same file as one of them, by
 * identities looked up at each call.
 */
#include "platform/guarded_files.h"

#include <algorithm>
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
  // A listed path with no file gives an empty identity, which cannot equal the target's.
  return std::ranges::any_of(guardedPaths, [&](const std::string& path) { return IdentifyFile(path) == target; });
}
