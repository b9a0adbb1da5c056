#pragma once
// The loaders read game files by name from the current directory. Each fuzzer
// process works in a temporary directory of its own, removed at exit, so that
// parallel runs never read each other's files.

#include <string>
#include <string_view>

// Makes the directory and enters it (once per process).
void EnterPrivateDirectory();

// Writes `bytes` as the file `name` in the current directory, replacing it.
void WriteFuzzFile(const std::string& name, std::string_view bytes);

// Removes the file `name` from the current directory (nothing if missing).
void RemoveFuzzFile(const std::string& name);
