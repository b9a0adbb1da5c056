#pragma once
// The file system as the turn history uses it: the user's data folder,
// private folders and files, written beside and renamed into place so that a
// turn appears whole or not at all. Paths are UTF-8 on every system. Each
// int result is 0 or the system's error number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The user's folder for program data: $XDG_DATA_HOME when it is an absolute
// path, else $HOME/.local/share; on Windows %LOCALAPPDATA%. Empty when the
// environment names none.
std::string UserDataFolder();

// The separator the system writes between the folders of a path.
char PathSeparator();

// Whether `path` is absolute (on Windows: with a drive and a backslash, or
// a share).
bool IsAbsolutePath(const std::string& path);

// `path` as an absolute path, a relative one taken in the absolute folder
// `base` (on Windows "\\dir" on the drive of `base`, "C:dir" as "C:\\dir").
std::string AbsolutePath(const std::string& path, const std::string& base);

// The absolute path `path` leads to, its links resolved, in the system's
// own spelling of it; empty when it cannot be resolved (it is missing, say).
std::string RealPath(const std::string& path);

// The absolute path an absolute `path` leads to, as RealPath, where only its
// existing part is resolved and the missing folders below it are added as
// written; empty when not even its top can be resolved.
std::string ResolvedPath(const std::string& path);

// Makes the one folder `path`, open to its owner only (0700; on Windows the
// folder above decides, as in the user's profile); EEXIST when something of
// that name exists.
int MakePrivateFolder(const std::string& path);

// Makes the folder `path` and every missing one above it, each open to its
// owner only (0700; on Windows the folder above decides, as in the user's
// profile); 0 when `path` is a folder afterwards.
int MakePrivateFolders(const std::string& path);

// Creates the file `path`, which must not exist, open to its owner only
// (0600), writes `bytes` and has them on the disk before it returns.
int WritePrivateFile(const std::string& path, std::string_view bytes);

// Has the entries of the folder `path` on the disk (renames into it kept);
// nothing to do where the system keeps them itself.
int SyncFolder(const std::string& path);

// Renames the file or folder `from` to `to` on the same disk; fails with
// EEXIST when `to` exists, whatever it holds.
int RenameEntry(const std::string& from, const std::string& to);

// Renames the file `from` to `to` on the same disk, a file `to` replaced in
// one step: a reader finds the one or the other, whole.
int RenameOverFile(const std::string& from, const std::string& to);

// The names in the folder `path`, without "." and ".."; nothing when it
// cannot be read.
std::optional<std::vector<std::string>> FolderEntries(const std::string& path);

// Whether `path` is a folder (links followed).
bool IsFolder(const std::string& path);

// Removes the file `path`, or the empty folder `path`.
int RemoveFile(const std::string& path);
int RemoveEmptyFolder(const std::string& path);

// How many seconds ago the file or folder `path` was last changed; nothing
// when it cannot be told.
std::optional<std::int64_t> SecondsSinceChanged(const std::string& path);

// What the file system tells of a file without reading it: its size, its
// modification and change times to the system's finest unit, and which file
// it is (POSIX: the device and the inode number; Windows: the volume's
// serial number and the file index). A write to the file changes its change
// time, which no program can set back, and another file under the name
// (a copy with the times kept, say) is another file: either shows other
// `facts`. Only a write within the time granularity of the file's last
// change could keep them, so `settled` says whether both times lie so far
// back (2 seconds, the coarsest granularity of the file systems in use, and
// not ahead of the clock) that a later write must show. On a file system
// that keeps no change time the fingerprint is never settled.
struct FileFingerprint {
  std::string facts;  // only ever compared
  bool settled = false;
};

// The fingerprint of the file `name` (links followed); nothing when it
// cannot be told (no such file).
std::optional<FileFingerprint> FingerprintFile(const std::string& name);

// A number no other running process has: names of half-written entries
// carry it, so two runs at once never write into one.
std::uint64_t ProcessNumber();
