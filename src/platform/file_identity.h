#pragma once
// Which file a name leads to, as the file system tells its files apart, so
// that two names of one file (a relative and an absolute path, a symbolic or
// a hard link) are known to be the same. The parts are the system's own
// (on POSIX the device and the inode number, on Windows the volume's serial
// number and the file index); they are only ever compared.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FileIdentity {
  std::array<std::uint64_t, 3> parts{};
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file `name` leads to, symbolic links followed; empty
// when no file can be found there.
std::optional<FileIdentity> IdentifyFile(const std::string& name);

// The identity of the file open as `handle` (a report file's descriptor):
// the file that is written, whatever its name leads to by now.
std::optional<FileIdentity> IdentifyOpenFile(int handle);

// A directory held open, so that a name in it still finds its file after the
// directory was renamed or moved. `handle` is the system's own (-1: none).
struct HeldDirectory {
  std::intptr_t handle = -1;
};

// Empty when the directory cannot be opened.
std::optional<HeldDirectory> HoldDirectory(const std::string& path);
void ReleaseDirectory(HeldDirectory directory);

// The identity of the file `name` in `directory` (no path, only a name).
std::optional<FileIdentity> IdentifyFileIn(HeldDirectory directory, const std::string& name);

// The identities of the entry `name` in `directory`: of the file it leads to
// and, when it is a symbolic link (`isLink` then set), of the link itself.
// Empty when there is no such entry.
std::vector<FileIdentity> IdentifyEntryIn(HeldDirectory directory, const std::string& name,
                                          bool* isLink = nullptr);

// One entry of a directory: its name, the number the directory gives it
// (POSIX: the inode number; 0 where the system gives none), so that a
// changed number means another file under the name, and the identity of its
// file where the read itself tells it for certain (a regular file, on a file
// system whose entries give the numbers their files have).
struct DirectoryEntry {
  std::string name;
  std::uint64_t serial = 0;
  std::optional<FileIdentity> identity;
};

// The entries of `directory`, read in one pass; empty when it cannot be read.
std::optional<std::vector<DirectoryEntry>> ReadDirectory(HeldDirectory directory);

// What changes whenever an entry of a directory is made, removed or renamed.
// A stamp is `settled` when it is old enough that a change made now would
// show as another stamp (the file system's clock has a coarse tick).
struct DirectoryStamp {
  std::array<std::uint64_t, 4> parts{};
  bool settled = false;
};

std::optional<DirectoryStamp> StampDirectory(HeldDirectory directory);

// Whether the file system takes the names `a` and `b` (no folders) for one
// name: byte for byte on POSIX, regardless of case on Windows.
bool SameFileName(std::string_view a, std::string_view b);
