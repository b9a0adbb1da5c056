// Report files on Windows: made with CreateFileW (names are UTF-8 inside the
// program) so the errors are the system's own, mapped to the errno numbers
// reported on every system; kept as C runtime descriptors and written with
// WriteFile, so the bytes reach the file exactly (no text-mode line ends).
#include "platform/file_output.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <optional>

#include "platform/file_identity.h"
#include "platform/guarded_files.h"
#include "platform/windows/core/error_numbers.h"
#include "platform/windows/core/wide_text.h"
#include "platform/windows/core/write_all.h"

int CreateOutputFile(const std::string& name, int& handle) {
  std::wstring wide = WideText(name);
  if (wide.empty()) return ENOENT;
  DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EISDIR;
  // Opened or made without emptying it, checked, then emptied, as O_CREAT |
  // O_TRUNC would (CREATE_ALWAYS would refuse a hidden file): the file
  // checked is the file written.
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return ErrnoOfWindowsError(GetLastError());
  int fd = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(file), _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(file);
    return EMFILE;
  }
  std::optional<FileIdentity> identity = IdentifyOpenFile(fd);
  int error = identity && IsGuardedFile(*identity) ? EACCES : 0;
  // A device (NUL, a printer port) has no end to set.
  if (error == 0 && GetFileType(file) == FILE_TYPE_DISK && !SetEndOfFile(file))
    error = ErrnoOfWindowsError(GetLastError());
  if (error != 0) {
    ::_close(fd);
    return error;
  }
  handle = fd;
  return 0;
}

int WriteOutputFile(int handle, std::string_view bytes) {
  return WriteAll(reinterpret_cast<HANDLE>(::_get_osfhandle(handle)), bytes);
}

int CloseOutputFile(int handle) { return ::_close(handle) != 0 ? EIO : 0; }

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
