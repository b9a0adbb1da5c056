// A file's identity on Windows: the serial number of its volume and its file
// index, read from a handle that asks for no access (so a file open
// elsewhere, or one the user may not read, can still be identified).
#include "platform/file_identity.h"

#include <io.h>
#include <windows.h>

#include <vector>

#include "platform/windows/core/wide_text.h"

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Without access rights and with backup semantics, so directories open too.
HANDLE OpenForIdentity(const std::wstring& name) {
  return CreateFileW(name.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

std::optional<FileIdentity> IdentityOfHandle(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info)) return std::nullopt;
  return FileIdentity{{info.dwVolumeSerialNumber,
                       (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow, 0}};
}

std::optional<FileIdentity> IdentifyWide(const std::wstring& name) {
  HANDLE file = OpenForIdentity(name);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<FileIdentity> identity = IdentityOfHandle(file);
  CloseHandle(file);
  return identity;
}

}  // namespace

std::optional<FileIdentity> IdentifyFile(const std::string& name) { return IdentifyWide(WideText(name)); }

std::optional<FileIdentity> IdentifyOpenFile(int handle) {
  auto file = reinterpret_cast<HANDLE>(::_get_osfhandle(handle));
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  return IdentityOfHandle(file);
}

std::optional<HeldDirectory> HoldDirectory(const std::string& path) {
  HANDLE directory = OpenForIdentity(WideText(path));
  if (directory == INVALID_HANDLE_VALUE) return std::nullopt;
  return HeldDirectory{reinterpret_cast<std::intptr_t>(directory)};
}

void ReleaseDirectory(HeldDirectory directory) {
  if (directory.handle != -1) CloseHandle(reinterpret_cast<HANDLE>(directory.handle));
}

// Windows opens no file relative to a handle: the directory's path as it is
// now (wherever it was moved) names the file.
std::optional<FileIdentity> IdentifyFileIn(HeldDirectory directory, const std::string& name) {
  auto handle = reinterpret_cast<HANDLE>(directory.handle);
  DWORD size = GetFinalPathNameByHandleW(handle, nullptr, 0, FILE_NAME_NORMALIZED);
  if (size == 0) return std::nullopt;
  std::vector<wchar_t> path(size + 1);
  DWORD length = GetFinalPathNameByHandleW(handle, path.data(), size + 1, FILE_NAME_NORMALIZED);
  if (length == 0 || length > size) return std::nullopt;
  return IdentifyWide(std::wstring(path.data(), length) + L"\\" + WideText(name));
}
