#pragma once
// A password file as a user may name one: a regular file, or a pipe, a FIFO
// or /dev/stdin (process substitution, a password manager's output), read
// to its first line end and never further. A FIFO that no writer opens is a
// failure after a bounded wait, never a hang.

#include <cstddef>
#include <string>

struct PasswordFile {
  std::string bytes;           // what was read: at most the bytes asked for
  int error = 0;               // 0, or the system's error number (ETIMEDOUT: no writer came)
  bool othersMayRead = false;  // a regular file that others than its owner may read
};

// Reads at most `maxBytes` bytes of the file `name`; from anything but a
// regular file only up to the first line feed, waiting at most
// `waitMilliseconds` for bytes to come.
PasswordFile ReadPasswordFile(const std::string& name, std::size_t maxBytes, int waitMilliseconds);
