/*
 * Writes the whole of a text to standard output or standard error, and returns 0 or the number
 * ErrnoOfWindowsError gives for the failure.
 */
#include "platform/standard_output.h"

#include <windows.h>

#include "platform/windows/error_numbers.h"

namespace {

int WriteAll(DWORD which, std::string_view text) {
  HANDLE handle = GetStdHandle(which);
  while (!text.empty()) {
    DWORD written = 0;
    if (!WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
      return ErrnoOfWindowsError(GetLastError());
    // Without this, a write that succeeds with 0 bytes would repeat for ever.
    if (written == 0) return ErrnoOfWindowsError(ERROR_WRITE_FAULT);
    // After a short write the rest goes round again: 4 of 10 bytes written leave 6.
    text.remove_prefix(written);
  }
  return 0;
}

}  // namespace

int WriteStandardOutput(std::string_view text) { return WriteAll(STD_OUTPUT_HANDLE, text); }

int WriteStandardError(std::string_view text) { return WriteAll(STD_ERROR_HANDLE, text); }
