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
// How old a directory's last change must be before its stamp is trusted.
constexpr std::int64_t kStampSettleTicks = std::int64_t{2} * 10'000'000;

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

// The path of the held directory as it is now; empty when it cannot be told.
std::wstring PathOf(HeldDirectory directory) {
  auto* handle = reinterpret_cast<HANDLE>(directory.handle);
  DWORD size = GetFinalPathNameByHandleW(handle, nullptr, 0, FILE_NAME_NORMALIZED);
  if (size == 0) return {};
  std::vector<wchar_t> path(size + 1);
  DWORD length = GetFinalPathNameByHandleW(handle, path.data(), size + 1, FILE_NAME_NORMALIZED);
  if (length == 0 || length > size) return {};
  return std::wstring(path.data(), length);
}

}  // namespace

std::optional<FileIdentity> IdentifyFile(const std::string& name) { return IdentifyWide(WideText(name)); }

std::optional<FileIdentity> IdentifyOpenFile(int handle) {
  auto* file = reinterpret_cast<HANDLE>(::_get_osfhandle(handle));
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
  std::wstring folder = PathOf(directory);
  if (folder.empty()) return std::nullopt;
  return IdentifyWide(folder + L"\\" + WideText(name));
}

std::vector<FileIdentity> IdentifyEntryIn(HeldDirectory directory, const std::string& name, bool* isLink) {
  std::vector<FileIdentity> identities;
  std::wstring folder = PathOf(directory);
  if (folder.empty()) return identities;
  std::wstring path = folder + L"\\" + WideText(name);
  if (std::optional<FileIdentity> file = IdentifyWide(path)) identities.push_back(*file);
  // A link (a reparse point) is guarded as itself too.
  HANDLE link = CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (link != INVALID_HANDLE_VALUE) {
    std::optional<FileIdentity> own = IdentityOfHandle(link);
    CloseHandle(link);
    if (own && (identities.empty() || identities.front() != *own)) {
      identities.push_back(*own);
      if (isLink != nullptr) *isLink = true;
    }
  }
  return identities;
}

std::optional<std::vector<DirectoryEntry>> ReadDirectory(HeldDirectory directory) {
  std::wstring folder = PathOf(directory);
  if (folder.empty()) return std::nullopt;
  WIN32_FIND_DATAW found;
  HANDLE search =
      FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  // The names alone: the read gives no file index, so every entry is asked.
  std::vector<DirectoryEntry> entries;
  do entries.push_back({Utf8Text(found.cFileName), 0, {}});
  while (FindNextFileW(search, &found));
  FindClose(search);
  return entries;
}

std::optional<DirectoryStamp> StampDirectory(HeldDirectory directory) {
  FILE_BASIC_INFO info{};
  if (!GetFileInformationByHandleEx(reinterpret_cast<HANDLE>(directory.handle), FileBasicInfo, &info,
                                    sizeof info))
    return std::nullopt;
  DirectoryStamp stamp;
  stamp.parts = {static_cast<std::uint64_t>(info.ChangeTime.QuadPart),
                 static_cast<std::uint64_t>(info.LastWriteTime.QuadPart), 0, 0};
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  std::int64_t nowTicks =
      static_cast<std::int64_t>((static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime);
  // Ticks of 100 ns; a change within the file system's coarse tick of the
  // last one keeps the stamp, seconds later it cannot.
  stamp.settled = nowTicks - info.ChangeTime.QuadPart > kStampSettleTicks &&
                  nowTicks - info.LastWriteTime.QuadPart > kStampSettleTicks;
  return stamp;
}

// As the file system compares names: each character upper-cased by the
// system's own table.
bool SameFileName(std::string_view a, std::string_view b) {
  std::wstring wideA = WideText(a);
  std::wstring wideB = WideText(b);
  if (wideA.empty() || wideB.empty()) return a == b;
  return CompareStringOrdinal(wideA.c_str(), static_cast<int>(wideA.size()), wideB.c_str(),
                              static_cast<int>(wideB.size()), TRUE) == CSTR_EQUAL;
}
