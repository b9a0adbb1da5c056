#include "platform/windows/core/error_numbers.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cerrno>
#include <cstring>

namespace {

// The fatal I/O error report and "I/O error N !" show the number and the C
// runtime's text; both must read as the Linux build's for the same fault.
TEST(ErrnoOfWindowsError, NumbersAndTextsAreThoseOfLinux) {
  struct Case {
    unsigned long windowsError;
    int number;
    const char* text;  // glibc's strerror
  };
  for (const Case& c : {
           Case{ERROR_FILE_NOT_FOUND, 2, "No such file or directory"},
           Case{ERROR_PATH_NOT_FOUND, 2, "No such file or directory"},
           Case{ERROR_INVALID_NAME, 2, "No such file or directory"},
           Case{ERROR_ACCESS_DENIED, 13, "Permission denied"},
           Case{ERROR_SHARING_VIOLATION, 13, "Permission denied"},
           Case{ERROR_WRITE_PROTECT, 30, "Read-only file system"},
           Case{ERROR_DISK_FULL, 28, "No space left on device"},
           Case{ERROR_HANDLE_DISK_FULL, 28, "No space left on device"},
           Case{ERROR_TOO_MANY_OPEN_FILES, 24, "Too many open files"},
           Case{ERROR_INVALID_HANDLE, 9, "Bad file descriptor"},
           Case{ERROR_NOT_ENOUGH_MEMORY, 12, "Cannot allocate memory"},
           Case{ERROR_BROKEN_PIPE, 32, "Broken pipe"},
           Case{ERROR_DIRECTORY, 20, "Not a directory"},
           Case{ERROR_FILE_EXISTS, 17, "File exists"},
           Case{ERROR_GEN_FAILURE, 5, "Input/output error"},
       }) {
    int number = ErrnoOfWindowsError(c.windowsError);
    EXPECT_EQ(number, c.number) << c.windowsError;
    EXPECT_STREQ(std::strerror(number), c.text) << c.windowsError;
  }
  // The report file's "is a directory" is the C runtime's number too.
  EXPECT_EQ(EISDIR, 21);
  EXPECT_STREQ(std::strerror(EISDIR), "Is a directory");
}

}  // namespace
