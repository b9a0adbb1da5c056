#pragma once
// Which file a name leads to, as the file system tells its files apart, so
// that two names of one file (a relative and an absolute path, a symbolic or
// a hard link) are known to be the same. The parts are the system's own
// (on POSIX the device and the inode number, on Windows the volume serial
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
