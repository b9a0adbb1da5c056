#pragma once
// The operating system's side of a report file: created for writing, written
// whole, closed. The text stream (text_stream.h) does the buffering on top.
// Each call returns 0 or the system's error number.

#include <string>
#include <string_view>

// Creates (or empties) the file `name` for writing and sets `handle`. A FIFO
// that nobody reads is a failure (ENXIO), never a wait.
int CreateOutputFile(const std::string& name, int& handle);

// Writes all of `bytes`, resuming after interruptions.
int WriteOutputFile(int handle, std::string_view bytes);

int CloseOutputFile(int handle);

// Makes the folder `path` and every missing folder above it; 0 when `path`
// is a folder afterwards (ENOTDIR when a file stands in the way).
int CreateFolders(const std::string& path);
