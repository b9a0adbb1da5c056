// The turn history's files on Windows: the wide calls, names UTF-8 inside
// the program. A folder made under %LOCALAPPDATA% takes the profile's access
// list (the user, the system, administrators), which keeps it private.
#include "platform/history_files.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/windows/core/error_numbers.h"
#include "platform/windows/core/wide_text.h"

namespace {

// How far back a file's last change must lie before its fingerprint is
// trusted: FAT keeps the modification time in 2-second steps.
constexpr std::int64_t kSettledTicks = std::int64_t{2} * 10'000'000;

// The high half is widened before the shift, since shifting a 32-bit value by 32 would lose it.
// The result counts steps of 100 nanoseconds, so 10,000,000 make a second.
std::int64_t Ticks(FILETIME time) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                   time.dwLowDateTime);
}

int LastError() { return ErrnoOfWindowsError(GetLastError()); }

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Where the folders of `path` begin: after "C:\" or "\\server\share\".
std::size_t RootLength(const std::string& path) {
  if (path.size() >= 3 && path[1] == ':' && IsSeparator(path[2])) return 3;
  // For "\\server\share\dir" the separators after the server and the share stand at 8 and 14, so
  // the root is 15 long. A path that ends within the server or the share is all root.
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    std::size_t server = path.find_first_of("\\/", 2);
    if (server == std::string::npos) return path.size();
    std::size_t share = path.find_first_of("\\/", server + 1);
    return share == std::string::npos ? path.size() : share + 1;
  }
  // "dir", "\dir" and "C:dir" all end here: each still depends on a current folder or drive, and 0
  // marks it as not absolute.
  return 0;
}

// The system's name of the file or folder open as `handle`, without the
// "\\?\" that GetFinalPathNameByHandleW puts before it.
std::string FinalPath(HANDLE handle) {
  std::wstring path(32768, L'\0');
  DWORD length = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                           FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  // When the buffer is too small the call returns the size it needs, so a length that doesn't fit
  // is a failure too.
  if (length == 0 || length >= path.size()) return {};
  path.resize(length);
  // The longer prefix is tested first because the shorter one matches it as well:
  // "\\?\UNC\server\share" loses 8 characters and gets its "\\" back.
  if (path.starts_with(L"\\\\?\\UNC\\"))
    path = L"\\\\" + path.substr(8);
  else if (path.starts_with(L"\\\\?\\"))
    path = path.substr(4);
  return Utf8Text(path);
}

std::string WithSeparator(std::string path) {
  if (!path.empty() && !IsSeparator(path.back())) path += '\\';
  return path;
}

}  // namespace

std::string UserDataFolder() {
  // The wide call: a user name beyond the ANSI code page must not be lost.
  std::wstring value(32768, L'\0');
  DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), static_cast<DWORD>(value.size()));
  // 0 stands for a variable that is unset or empty; a length beyond the buffer is the size needed,
  // not text received.
  if (length == 0 || length >= value.size()) return {};
  value.resize(length);
  std::string folder = Utf8Text(value);
  // A relative value counts as none, so the result never depends on the current folder.
  return IsAbsolutePath(folder) ? folder : std::string();
}

char PathSeparator() { return '\\'; }

bool IsAbsolutePath(const std::string& path) { return RootLength(path) > 0; }

std::string AbsolutePath(const std::string& path, const std::string& base) {
  if (IsAbsolutePath(path)) return path;
  // "C:dir" becomes "C:\dir": it is taken from the root of its drive, whatever `base` or that
  // drive's current folder is.
  if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2) + "\\" + path.substr(2);
  const std::size_t root = RootLength(base);
  // With a `base` that is not absolute there is nothing to build on, and `path` comes back
  // unchanged, still relative.
  if (root == 0) return path;
  // "\dir" is rooted on the current drive: the drive (or share) of `base`.
  if (!path.empty() && IsSeparator(path[0])) return base.substr(0, root - 1) + path;
  return WithSeparator(base) + path;
}

std::string RealPath(const std::string& path) {
  std::wstring wide = WideText(path);
  if (wide.empty()) return {};
  // Asks for no access, only for a handle to name. FILE_FLAG_BACKUP_SEMANTICS is what lets
  // CreateFileW open a folder, and links are followed, so the name found is the target's.
  HANDLE handle = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  std::string real = FinalPath(handle);
  CloseHandle(handle);
  return real;
}

// Resolves the longest part of `path` that opens and appends the rest as written. If "C:\a" leads
// to "D:\x" and holds no "b", then "C:\a\b\c" moves "c", then "b\c", into `missing` and gives
// "D:\x\b\c".
std::string ResolvedPath(const std::string& path) {
  const std::size_t root = RootLength(path);
  if (root == 0) return {};
  std::string existing = path;
  std::string missing;
  for (;;) {
    std::string real = RealPath(existing);
    if (!real.empty()) return missing.empty() ? real : WithSeparator(real) + missing;
    while (existing.size() > root && IsSeparator(existing.back())) existing.pop_back();
    std::size_t cut = existing.find_last_of("\\/");
    // Not even the root could be opened, so there is nothing to resolve against. Each pass
    // shortens `existing`, so the loop gets here at the latest.
    if (existing.size() <= root || cut == std::string::npos) return {};
    std::string name = existing.substr(cut + 1);
    if (!missing.empty()) name.append("\\").append(missing);
    missing = name;
    existing.resize(std::max(cut, root));  // "C:\a" leaves "C:\", not "C:"
  }
}

int MakePrivateFolder(const std::string& path) {
  std::wstring wide = WideText(path);
  if (wide.empty()) return ENOENT;
  // A folder that exists already is a failure here; MakePrivateFolders is the one that lets EEXIST
  // pass.
  return CreateDirectoryW(wide.c_str(), nullptr) ? 0 : LastError();
}

int MakePrivateFolders(const std::string& path) {
  const std::size_t root = RootLength(path);
  // Starts behind the root, which can't be made: "C:\a\b" makes "C:\a", then "C:\a\b". The last
  // round has `end` at npos and takes the whole path.
  for (std::size_t end = path.find_first_of("\\/", root);; end = path.find_first_of("\\/", end + 1)) {
    std::string folder = path.substr(0, end);
    // Doubled or trailing separators give a prefix that ends in one; its folder was already
    // handled the round before.
    if (folder.size() > root && !IsSeparator(folder.back()))
      if (int error = MakePrivateFolder(folder); error != 0 && error != EEXIST) return error;
    if (end == std::string::npos) break;
  }
  // EEXIST may also have come from a file of that name, so the end of the path is checked to be a
  // folder.
  return IsFolder(path) ? 0 : ENOTDIR;
}

int WritePrivateFile(const std::string& path, std::string_view bytes) {
  std::wstring wide = WideText(path);
  if (wide.empty()) return ENOENT;
  // CREATE_NEW refuses a name that is taken, so no existing file is overwritten, and share mode 0
  // keeps others from opening it until the close. If a later step fails, the file stays with
  // whatever was written.
  HANDLE handle =
      CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastError();
  int error = 0;
  // A short write continues with the bytes left over. One that takes nothing becomes EIO, as the
  // loop would otherwise never end.
  while (!bytes.empty() && error == 0) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr))
      error = LastError();
    else if (written == 0)
      error = EIO;
    else
      bytes.remove_prefix(written);
  }
  // Flushed before the close, so that 0 means the system was told to put the bytes on the disk,
  // not just in its cache.
  if (error == 0 && !FlushFileBuffers(handle)) error = LastError();
  // The handle is closed after a failure too, but the first error is the one reported.
  if (!CloseHandle(handle) && error == 0) error = LastError();
  return error;
}

// Does nothing and succeeds; the renames below pass MOVEFILE_WRITE_THROUGH, which waits until the
// move is done on the disk.
int SyncFolder(const std::string& /*folder*/) { return 0; }

int RenameEntry(const std::string& from, const std::string& to) {
  std::wstring wideFrom = WideText(from);
  std::wstring wideTo = WideText(to);
  if (wideFrom.empty() || wideTo.empty()) return ENOENT;
  // Without MOVEFILE_REPLACE_EXISTING an existing `to` is never replaced.
  if (MoveFileExW(wideFrom.c_str(), wideTo.c_str(), MOVEFILE_WRITE_THROUGH)) return 0;
  DWORD error = GetLastError();
  // Either code can mean that `to` is taken; both give EEXIST, so a caller can tell this case from
  // other failures.
  if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return EEXIST;
  return ErrnoOfWindowsError(error);
}

int RenameOverFile(const std::string& from, const std::string& to) {
  std::wstring wideFrom = WideText(from);
  std::wstring wideTo = WideText(to);
  if (wideFrom.empty() || wideTo.empty()) return ENOENT;
  // MOVEFILE_COPY_ALLOWED is left out, so a move to another volume fails instead of turning into a
  // copy and a delete.
  if (MoveFileExW(wideFrom.c_str(), wideTo.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return 0;
  return LastError();
}

std::optional<std::vector<std::string>> FolderEntries(const std::string& path) {
  std::wstring pattern = WideText(WithSeparator(path) + "*");
  // An empty `path` leaves just "*", which would list the current folder, and a path that is not
  // UTF-8 leaves nothing; both are refused.
  if (pattern.size() <= 1) return std::nullopt;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  std::vector<std::string> names;
  do {
    std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(Utf8Text(name));
  } while (FindNextFileW(search, &found));
  // Read before FindClose can change it. A listing that broke off gives nullopt, never a partial
  // list, while an empty folder gives an empty one.
  bool failed = GetLastError() != ERROR_NO_MORE_FILES;
  FindClose(search);
  if (failed) return std::nullopt;
  return names;
}

bool IsFolder(const std::string& path) {
  std::wstring wide = WideText(path);
  if (wide.empty()) return false;
  DWORD attributes = GetFileAttributesW(wide.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int RemoveFile(const std::string& path) {
  std::wstring wide = WideText(path);
  if (wide.empty()) return ENOENT;
  return DeleteFileW(wide.c_str()) ? 0 : LastError();
}

int RemoveEmptyFolder(const std::string& path) {
  std::wstring wide = WideText(path);
  if (wide.empty()) return ENOENT;
  // The system refuses a folder that still has entries, so nothing inside is lost.
  return RemoveDirectoryW(wide.c_str()) ? 0 : LastError();
}

std::optional<std::int64_t> SecondsSinceChanged(const std::string& path) {
  std::wstring wide = WideText(path);
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (wide.empty() || !GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  auto ticks = [](FILETIME time) {
    return (static_cast<std::int64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  };
  // Whole seconds, the fraction dropped: 25,000,000 ticks give 2. The result is negative when the
  // file's time lies ahead of the clock by a second or more.
  return (ticks(now) - ticks(data.ftLastWriteTime)) / 10'000'000;
}

std::optional<FileFingerprint> FingerprintFile(const std::string& name) {
  std::wstring wide = WideText(name);
  if (wide.empty()) return std::nullopt;
  // No access asked for: a file open elsewhere still tells its facts.
  HANDLE file = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info;
  FILE_BASIC_INFO basic;
  bool told = GetFileInformationByHandle(file, &info) &&
              GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic);
  CloseHandle(file);
  if (!told) return std::nullopt;
  FILETIME now;
  // The precise clock is used because the plain one advances only with the system timer and may
  // lag behind a change just made.
  GetSystemTimePreciseAsFileTime(&now);
  const std::int64_t modified = Ticks(info.ftLastWriteTime);
  // FAT keeps no change time (0): such a fingerprint is never settled.
  const std::int64_t changed = basic.ChangeTime.QuadPart;
  // A program can set the modification time back, but doing so moves the change time, so the later
  // of the two counts.
  const std::int64_t latest = modified > changed ? modified : changed;
  const std::uint64_t size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  const std::uint64_t index = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  FileFingerprint fingerprint;
  fingerprint.facts = std::to_string(size) + " " + std::to_string(modified) + " " + std::to_string(changed) +
                      " " + std::to_string(info.dwVolumeSerialNumber) + " " + std::to_string(index);
  // A second write within one time step could leave the same facts. At 19,999,999 ticks the file
  // is still unsettled, at 20,000,000 it is settled; a time in the future gives a negative age and
  // never settles.
  fingerprint.settled = changed != 0 && Ticks(now) - latest >= kSettledTicks;
  return fingerprint;
}

// Unique only among running processes: the system may give the number out again after this one
// ends.
std::uint64_t ProcessNumber() { return GetCurrentProcessId(); }
