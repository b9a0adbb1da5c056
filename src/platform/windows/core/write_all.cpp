/*
 * Sends a buffer in pieces of at most 1 GiB, which fit WriteFile's DWORD count, dropping from the
 * front what each call took until nothing is left.
 */
#include "platform/windows/core/write_all.h"

#include <cerrno>

#include "platform/windows/core/error_numbers.h"

int WriteAll(HANDLE handle, std::string_view bytes) {
  constexpr std::size_t kLargestPiece = std::size_t{1} << 30;
  while (!bytes.empty()) {
    DWORD piece = static_cast<DWORD>(bytes.size() < kLargestPiece ? bytes.size() : kLargestPiece);
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), piece, &written, nullptr))
      return ErrnoOfWindowsError(GetLastError());
    if (written == 0) return EIO;
    bytes.remove_prefix(written);
  }
  return 0;
}
