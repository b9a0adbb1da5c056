// version_info PROGRAM.exe - prints what Windows reads from a program's
// resources, one "name=value" line each: the fixed file and product
// version, the version strings Explorer shows, and the number of icons.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

void PrintString(const std::vector<BYTE>& data, const wchar_t* name) {
  // Strings are looked up in this one language and code page block; a program that keeps them
  // under another prints none of them.
  std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  wchar_t* value = nullptr;
  UINT length = 0;
  // On success `value` points into `data`, not to a copy, so it is good only while the vector
  // lives. A missing string prints no line.
  if (VerQueryValueW(data.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
    std::printf("%ls=%ls\n", name, value);
}

}  // namespace

int main() {
  int argc = 0;
  // Parsed from the wide command line, so a path with characters outside the ANSI code page still
  // reaches the wide calls below.
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argc != 2) {
    std::fprintf(stderr, "usage: version_info PROGRAM.exe\n");
    return 2;
  }
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(argv[1], &ignored);
  std::vector<BYTE> data(size);
  // A size of 0 means that no version data was found, so it is tested before the data is asked
  // for.
  if (size == 0 || !GetFileVersionInfoW(argv[1], 0, size, data.data())) {
    std::printf("no version resource (error %lu)\n", GetLastError());
    return 1;
  }
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) {
    // Each 32-bit half holds two 16-bit numbers, the high one first: 0x00020005 prints as 2.5.
    std::printf("fixed file version=%lu.%lu.%lu.%lu\n", fixed->dwFileVersionMS >> 16,
                fixed->dwFileVersionMS & 0xFFFF, fixed->dwFileVersionLS >> 16,
                fixed->dwFileVersionLS & 0xFFFF);
    std::printf("fixed product version=%lu.%lu.%lu.%lu\n", fixed->dwProductVersionMS >> 16,
                fixed->dwProductVersionMS & 0xFFFF, fixed->dwProductVersionLS >> 16,
                fixed->dwProductVersionLS & 0xFFFF);
  }
  for (const wchar_t* name : {L"FileVersion", L"ProductVersion", L"ProductName", L"FileDescription",
                              L"CompanyName", L"LegalCopyright", L"OriginalFilename"})
    PrintString(data, name);
  // With index -1 and no arrays to fill, the call returns the number of icons and extracts none.
  std::printf("icons=%u\n", ExtractIconExW(argv[1], -1, nullptr, nullptr, 0));
  return 0;
}
