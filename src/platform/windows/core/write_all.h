#pragma once
// The one loop that writes a whole buffer to a handle, for every Windows
// writer of bytes: the console when it is no console, report files and
// standard output.

#include <windows.h>

#include <string_view>

// Writes all of `bytes` to `handle`, in pieces WriteFile can count, again
// after a short write. Returns 0, or the errno number of the failure
// (error_numbers.h); a write that takes no byte counts as EIO, so no caller
// loops on it for ever.
int WriteAll(HANDLE handle, std::string_view bytes);
