#include "platform/guarded_files.h"

#include <algorithm>
#include <optional>

namespace {

// A file of a guarded name as the last look into its directory found it.
struct SeenEntry {
  std::string name;
  std::uint64_t serial = 0;
  std::vector<FileIdentity> identities;
  bool link = false;  // a symbolic link: the file it leads to may change alone
};

// A directory of the game, held open, and what it held when last looked at.
struct HeldFolder {
  HeldDirectory directory;
  std::optional<DirectoryStamp> stamp;
  std::vector<SeenEntry> entries;
};

struct Guard {
  std::vector<SeenEntry> filesAtStart;
  std::vector<HeldFolder> folders;
  std::vector<std::string> names;
};

Guard guard;

bool Holds(const std::vector<FileIdentity>& files, const FileIdentity& file) {
  return std::find(files.begin(), files.end(), file) != files.end();
}

// The guarded name that `name` is to the file system; empty when none.
std::string GameFileNameOf(const std::string& name) {
  auto same = std::find_if(guard.names.begin(), guard.names.end(),
                           [&](const std::string& guarded) { return SameFileName(guarded, name); });
  return same == guard.names.end() ? std::string() : *same;
}

// The name of the entry of `entries` that `file` is; empty when none.
std::string NameOf(const std::vector<SeenEntry>& entries, const FileIdentity& file) {
  for (const SeenEntry& entry : entries)
    if (Holds(entry.identities, file)) return entry.name;
  return {};
}

// The files of guarded names in `directory` now, from one read of it; a name
// whose entry is as `before` saw it keeps its identities unasked. A directory
// that may be searched but not read is asked name by name.
std::vector<SeenEntry> LookInto(HeldDirectory directory, const std::vector<SeenEntry>& before) {
  std::vector<SeenEntry> seen;
  std::optional<std::vector<DirectoryEntry>> entries = ReadDirectory(directory);
  if (!entries) {
    for (const std::string& name : guard.names) {
      bool link = false;
      std::vector<FileIdentity> identities = IdentifyEntryIn(directory, name, &link);
      if (!identities.empty()) seen.push_back({name, 0, std::move(identities), link});
    }
    return seen;
  }
  for (DirectoryEntry& entry : *entries) {
    if (!IsGameFileName(entry.name)) continue;
    auto same = std::find_if(before.begin(), before.end(), [&](const SeenEntry& old) {
      return old.serial != 0 && old.serial == entry.serial && old.name == entry.name;
    });
    if (same != before.end()) {
      seen.push_back(*same);
      continue;
    }
    bool link = false;
    std::vector<FileIdentity> identities;
    if (entry.identity)
      identities.push_back(*entry.identity);
    else
      identities = IdentifyEntryIn(directory, entry.name, &link);
    if (!identities.empty())
      seen.push_back({std::move(entry.name), entry.serial, std::move(identities), link});
  }
  return seen;
}

// Looks into the folder again only when an entry of it may have changed
// since the last look: its stamp differs, or was too fresh to tell. A link's
// file is asked for every time: it may be replaced where the link leads,
// which changes nothing here.
void Refresh(HeldFolder& folder) {
  std::optional<DirectoryStamp> stamp = StampDirectory(folder.directory);
  if (!stamp || !folder.stamp || !folder.stamp->settled || stamp->parts != folder.stamp->parts) {
    folder.entries = LookInto(folder.directory, folder.entries);
    folder.stamp = stamp;
  }
  for (SeenEntry& entry : folder.entries)
    if (entry.link) entry.identities = IdentifyEntryIn(folder.directory, entry.name);
}

}  // namespace

void GuardFiles(const std::vector<std::string>& directories, const std::vector<std::string>& names) {
  for (const HeldFolder& folder : guard.folders) ReleaseDirectory(folder.directory);
  guard = Guard{};
  guard.names = names;
  std::vector<FileIdentity> seen;
  for (const std::string& path : directories) {
    // The game directory is often the start directory too: held once.
    std::optional<FileIdentity> identity = IdentifyFile(path);
    if (!identity || Holds(seen, *identity)) continue;
    seen.push_back(*identity);
    std::optional<HeldDirectory> directory = HoldDirectory(path);
    if (!directory) {
      // A directory that cannot be held still has its files of now guarded.
      for (const std::string& name : names)
        if (auto file = IdentifyFile(std::string(path).append("/").append(name)))
          guard.filesAtStart.push_back({name, 0, {*file}});
      continue;
    }
    HeldFolder folder{*directory, StampDirectory(*directory), {}};
    folder.entries = LookInto(folder.directory, {});
    guard.filesAtStart.insert(guard.filesAtStart.end(), folder.entries.begin(), folder.entries.end());
    guard.folders.push_back(std::move(folder));
  }
}

std::string GuardedFileName(const FileIdentity& file) {
  if (std::string name = NameOf(guard.filesAtStart, file); !name.empty()) return name;
  for (HeldFolder& folder : guard.folders) {
    Refresh(folder);
    if (std::string name = NameOf(folder.entries, file); !name.empty()) return name;
  }
  return {};
}

bool IsGuardedFile(const FileIdentity& file) { return !GuardedFileName(file).empty(); }

bool IsGameFileName(const std::string& name) { return !GameFileNameOf(name).empty(); }

std::string GuardedNameIn(HeldDirectory folder, const std::string& name) {
  std::string guarded = GameFileNameOf(name);
  // Whether the folder holds a game: any file of a guarded name.
  if (guarded.empty() || LookInto(folder, {}).empty()) return {};
  return guarded;
}
