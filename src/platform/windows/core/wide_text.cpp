/*
 * Both directions call the system twice, first to measure and then to fill a string of exactly
 * that size, and give an empty string for empty input or a failed measurement.
 */
#include "platform/windows/core/wide_text.h"

#include <windows.h>

std::wstring WideText(std::string_view utf8) {
  if (utf8.empty()) return {};
  int length = static_cast<int>(utf8.size());
  // MB_ERR_INVALID_CHARS makes malformed input fail here; without it, replacement characters would
  // form another name.
  int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
  if (size <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), size);
  return wide;
}

std::string Utf8Text(std::wstring_view wide) {
  if (wide.empty()) return {};
  int length = static_cast<int>(wide.size());
  int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}
