// Report files on Windows: made with CreateFileW (names are UTF-8 inside the
// program) so the errors are the system's own, mapped to the errno numbers
// reported on every system; kept as C runtime descriptors and written with
// WriteFile, so the bytes reach the file exactly (no text-mode line ends).
#include "platform/file_output.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/file_identity.h"
#include "platform/guarded_files.h"
#include "platform/windows/core/error_numbers.h"
#include "platform/windows/core/wide_text.h"
#include "platform/windows/core/write_all.h"

namespace {

constexpr DWORD kShareReadWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;
// Names tried for the file written beside a report before giving up.
constexpr int kTemporaryNameTries = 100;

// Report files written beside their names and not renamed yet, removed when
// the program ends without closing them.
std::array<std::wstring, 4> unfinished;

void Remember(const std::wstring& temporary) {
  for (std::wstring& slot : unfinished)
    if (slot.empty()) {
      slot = temporary;
      return;
    }
}

void Forget(const std::wstring& temporary) {
  for (std::wstring& slot : unfinished)
    if (slot == temporary) slot.clear();
}

bool IsSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

// The folder of `path` ("." for none; a drive's own current folder as "X:").
struct Place {
  std::wstring folder;
  std::wstring name;
};

Place PlaceOf(const std::wstring& path) {
  std::size_t end = path.find_last_of(L"/\\");
  if (end == std::wstring::npos) {
    if (path.size() >= 2 && path[1] == L':') return {path.substr(0, 2) + L".", path.substr(2)};
    return {L".", path};
  }
  std::wstring folder = path.substr(0, end + 1);
  // The root keeps its separator; any other folder does without.
  if (folder.size() > 1 && !(folder.size() == 3 && folder[1] == L':') &&
      !(folder.size() == 1 && IsSeparator(folder[0])))
    folder.pop_back();
  return {folder, path.substr(end + 1)};
}

// The name as the file system takes it: a stream after a colon is part of
// the same file, trailing dots and blanks are dropped.
std::string NameAsTaken(std::wstring name) {
  name = name.substr(0, name.find(L':'));
  while (!name.empty() && (name.back() == L'.' || name.back() == L' ')) name.pop_back();
  return Utf8Text(name);
}

// The folder held until the report's close, shared for reading and writing
// but not for deleting: it cannot be renamed or removed meanwhile, so the
// folder checked is the folder written.
HANDLE HoldFolder(const std::wstring& folder) {
  return CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY, kShareReadWrite, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

int LastErrno() { return ErrnoOfWindowsError(GetLastError()); }

int Descriptor(HANDLE handle, int& fd) {
  fd = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_WRONLY | _O_BINARY);
  if (fd >= 0) return 0;
  CloseHandle(handle);
  return EMFILE;
}

// The path `handle` has now, without the "\\?\" the system puts first.
std::wstring FinalPath(HANDLE handle) {
  DWORD size = GetFinalPathNameByHandleW(handle, nullptr, 0, FILE_NAME_NORMALIZED);
  if (size == 0) return {};
  std::vector<wchar_t> path(size + 1);
  DWORD length = GetFinalPathNameByHandleW(handle, path.data(), size + 1, FILE_NAME_NORMALIZED);
  if (length == 0 || length > size) return {};
  std::wstring text(path.data(), length);
  if (text.starts_with(L"\\\\?\\UNC\\")) return L"\\\\" + text.substr(8);
  if (text.starts_with(L"\\\\?\\")) return text.substr(4);
  return text;
}

// A regular file, there (`attributes` its attributes) or new: written under
// a name of its own beside it (CREATE_NEW: a file this call made), moved over
// the name at the close.
int CreateBeside(const Place& place, DWORD attributes, OutputFile& file) {
  HANDLE folder = HoldFolder(place.folder);
  if (folder == INVALID_HANDLE_VALUE) return LastErrno();
  std::string gameFile =
      GuardedNameIn(HeldDirectory{reinterpret_cast<std::intptr_t>(folder)}, NameAsTaken(place.name));
  if (!gameFile.empty()) {
    CloseHandle(folder);
    file.gameFile = gameFile;
    return EACCES;
  }
  static unsigned made = 0;
  const std::wstring prefix = WideText(PathInFolder(Utf8Text(place.folder), ""));
  std::wstring temporary;
  HANDLE handle = INVALID_HANDLE_VALUE;
  for (int tries = 0; handle == INVALID_HANDLE_VALUE && tries < kTemporaryNameTries; ++tries) {
    temporary =
        prefix + L".starledger-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++made);
    handle = CreateFileW(
        temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
        (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) | FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (handle == INVALID_HANDLE_VALUE) {
    int error = LastErrno();
    CloseHandle(folder);
    return error;
  }
  int fd = -1;
  if (int error = Descriptor(handle, fd); error != 0) {
    DeleteFileW(temporary.c_str());
    CloseHandle(folder);
    return error;
  }
  Remember(temporary);
  file.handle = fd;
  file.folder = reinterpret_cast<std::intptr_t>(folder);
  file.temporary = Utf8Text(temporary);
  file.name = Utf8Text(prefix + place.name);
  return 0;
}

}  // namespace

int CreateOutputFile(const std::string& name, OutputFile& file) {
  file = OutputFile{};
  std::wstring wide = WideText(name);
  if (wide.empty()) return ENOENT;
  Place place = PlaceOf(wide);
  if (place.name.empty()) return EISDIR;
  // The name asked for meets the guard before anything is opened; the name
  // it leads to meets it again below.
  HANDLE asked = HoldFolder(place.folder);
  if (asked == INVALID_HANDLE_VALUE) return LastErrno();
  std::string gameFile =
      GuardedNameIn(HeldDirectory{reinterpret_cast<std::intptr_t>(asked)}, NameAsTaken(place.name));
  CloseHandle(asked);
  if (!gameFile.empty()) {
    file.gameFile = gameFile;
    return EACCES;
  }
  // Looked at without making anything (OPEN_EXISTING): a name that is new
  // is made only once the folder has been checked, beside it.
  HANDLE existing = CreateFileW(wide.c_str(), GENERIC_WRITE, kShareReadWrite | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (existing == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) {
      DWORD attributes = GetFileAttributesW(wide.c_str());
      if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return EISDIR;
      return ErrnoOfWindowsError(error);
    }
    return CreateBeside(place, 0, file);
  }
  if (GetFileType(existing) == FILE_TYPE_CHAR) {
    // The console tells itself only to a handle that may read it too.
    HANDLE console = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, kShareReadWrite, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD mode = 0;
    if (console != INVALID_HANDLE_VALUE && GetConsoleMode(console, &mode)) {
      CloseHandle(existing);
      existing = console;
      file.terminal = true;
    } else if (console != INVALID_HANDLE_VALUE) {
      CloseHandle(console);
    }
  }
  int fd = -1;
  if (int error = Descriptor(existing, fd); error != 0) return error;
  // A device (NUL, a printer port, the console) or a pipe: written directly.
  if (GetFileType(existing) != FILE_TYPE_DISK) {
    file.handle = fd;
    return 0;
  }
  std::optional<FileIdentity> identity = IdentifyOpenFile(fd);
  BY_HANDLE_FILE_INFORMATION info{};
  bool known = GetFileInformationByHandle(existing, &info) != 0;
  // Beside the file the name leads to, under its own name there.
  std::wstring final = FinalPath(existing);
  ::_close(fd);
  if (identity) file.gameFile = GuardedFileName(*identity);
  if (!file.gameFile.empty()) return EACCES;
  if (final.empty() || !known) return EIO;
  return CreateBeside(PlaceOf(final), info.dwFileAttributes, file);
}

int WriteOutputFile(int handle, std::string_view bytes) {
  return WriteAll(reinterpret_cast<HANDLE>(::_get_osfhandle(handle)), bytes);
}

int CloseOutputFile(OutputFile& file) {
  int error = ::_close(file.handle) != 0 ? EIO : 0;
  if (file.folder != -1) {
    std::wstring temporary = WideText(file.temporary);
    std::wstring name = WideText(file.name);
    if (error == 0 && !GuardedNameIn(HeldDirectory{file.folder}, NameAsTaken(PlaceOf(name).name)).empty())
      error = EACCES;
    if (error == 0 && !MoveFileExW(temporary.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING))
      error = LastErrno();
    if (error != 0) DeleteFileW(temporary.c_str());
    Forget(temporary);
    CloseHandle(reinterpret_cast<HANDLE>(file.folder));
  }
  file = OutputFile{};
  return error;
}

void AbandonOutputFile(OutputFile& file) {
  ::_close(file.handle);
  if (file.folder != -1) {
    std::wstring temporary = WideText(file.temporary);
    DeleteFileW(temporary.c_str());
    Forget(temporary);
    CloseHandle(reinterpret_cast<HANDLE>(file.folder));
  }
  file = OutputFile{};
}

void RemoveUnfinishedOutputFiles() {
  for (std::wstring& slot : unfinished)
    if (!slot.empty()) {
      DeleteFileW(slot.c_str());
      slot.clear();
    }
}

int CreateFolders(const std::string& path) {
  // Each folder on the way, from the top (a drive or a share is no folder to
  // make); one that exists already is no failure.
  for (std::size_t end = path.find_first_of("/\\", 1);; end = path.find_first_of("/\\", end + 1)) {
    std::string folder = path.substr(0, end);
    bool isRoot = folder.empty() || folder.back() == ':' || folder.back() == '/' || folder.back() == '\\';
    if (!isRoot && !CreateDirectoryW(WideText(folder).c_str(), nullptr) &&
        GetLastError() != ERROR_ALREADY_EXISTS)
      return ErrnoOfWindowsError(GetLastError());
    if (end == std::string::npos) break;
  }
  DWORD attributes = GetFileAttributesW(WideText(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return ErrnoOfWindowsError(GetLastError());
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 0 : ENOTDIR;
}

std::string PathInFolder(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder == ".") return folder.empty() ? name : ".\\" + name;
  char last = folder.back();
  if (last == '/' || last == '\\' || last == ':') return folder + name;
  return folder + "\\" + name;
}

// "\\server\share", "\folder" (the current drive's) and "X:\folder" are
// not; "X:folder" is, from the current folder of its drive.
bool IsRelativePath(const std::string& path) {
  if (!path.empty() && (path[0] == '/' || path[0] == '\\')) return false;
  return !(path.size() >= 3 && path[1] == ':' && (path[2] == '/' || path[2] == '\\'));
}
