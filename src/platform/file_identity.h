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
