// Game files on Windows: opened read-only and in binary through the C
// runtime's descriptors; names are UTF-8 inside the program and reach the
// system as UTF-16 (the wide calls), so any character of a name counts.
#include "platform/game_files.h"

#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "platform/io_result.h"
#include "platform/windows/core/wide_text.h"

std::optional<std::vector<std::uint8_t>> ReadGameFile(const std::string& name, std::size_t maxBytes) {
  int fd = ::_wopen(WideText(name).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0) {
    EndWhenNoDescriptorIsLeft(errno);
    return std::nullopt;
  }
  // Only a file on a disk is read; a device (CON, NUL, COM1) or a pipe is as
  // good as missing.
  if (GetFileType(reinterpret_cast<HANDLE>(::_get_osfhandle(fd))) != FILE_TYPE_DISK) {
    ::_close(fd);
    return std::nullopt;
  }
  // Grows with what arrives, so a count that promises more than the file
  // holds costs no memory.
  std::vector<std::uint8_t> bytes;
  std::size_t got = 0;
  bool failed = false;
  while (got < maxBytes) {
    std::size_t chunk = std::min<std::size_t>(maxBytes - got, std::size_t{64} * 1024);
    bytes.resize(got + chunk);
    int n = ::_read(fd, bytes.data() + got, static_cast<unsigned>(chunk));
    if (n < 0) {
      failed = true;
      break;
    }
    got += static_cast<std::size_t>(n);
    if (n == 0) break;
  }
  if (::_close(fd) != 0) failed = true;
  if (failed) return std::nullopt;
  bytes.resize(got);
  return bytes;
}

bool IsRegularFile(const std::string& name) {
  struct _stat64 info {};
  return ::_wstat64(WideText(name).c_str(), &info) == 0 && (info.st_mode & _S_IFMT) == _S_IFREG;
}

// _wchdir also makes the drive of `path` the current drive.
int EnterDirectory(const std::string& path) {
  std::wstring wide = WideText(path);
  if (wide.empty()) return ENOENT;
  return ::_wchdir(wide.c_str()) == 0 ? 0 : errno;
}

std::string CurrentDirectory() {
  std::wstring path(32768, L'\0');
  if (::_wgetcwd(path.data(), static_cast<int>(path.size())) == nullptr) return {};
  path.resize(path.find(L'\0'));
  return Utf8Text(path);
}
