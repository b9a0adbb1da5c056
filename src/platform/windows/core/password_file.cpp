// Password files on Windows: names are UTF-8 inside the program and UTF-16
// at the system's wide calls. A file's permissions are its folder's access
// lists, which the program does not judge: no warning is given.
#include "platform/password_file.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>

#include "platform/windows/core/wide_text.h"

PasswordFile ReadPasswordFile(const std::string& name, std::size_t maxBytes, int /*waitMilliseconds*/) {
  PasswordFile file;
  int fd = ::_wopen(WideText(name).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0) {
    file.error = errno;
    return file;
  }
  // A pipe or a device gives up to its first line end only.
  const bool onDisk = GetFileType(reinterpret_cast<HANDLE>(::_get_osfhandle(fd))) == FILE_TYPE_DISK;
  while (file.bytes.size() < maxBytes) {
    char byte = 0;
    int n = ::_read(fd, &byte, 1);
    if (n < 0) {
      file.error = errno;
      break;
    }
    if (n == 0) break;
    file.bytes.push_back(byte);
    if (!onDisk && byte == '\n') break;
  }
  ::_close(fd);
  if (file.error != 0) file.bytes.clear();
  return file;
}
