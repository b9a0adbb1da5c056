#pragma once
// The file system as the program sees it: game files are only ever opened
// read-only; names are taken relative to the current directory.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Reads at most `maxBytes` bytes from the start of the file `name`, opened
// read-only. Empty when the file cannot be opened, is no regular file (a
// FIFO, a device, a directory), a read fails or closing fails; otherwise the
// bytes that arrived (fewer at the end of the file). When no file descriptor
// is left to open it, the program ends with the fatal I/O error report: the
// file is not missing.
std::optional<std::vector<std::uint8_t>> ReadGameFile(const std::string& name, std::size_t maxBytes);

// Whether a regular file of this name exists (a directory does not count).
bool IsRegularFile(const std::string& name);

// Makes `path` the current directory; returns 0 or the system's error number.
int EnterDirectory(const std::string& path);

// The full path of the current directory (empty when it cannot be told).
std::string CurrentDirectory();
