#pragma once
// Directories for unit tests that read or write real files.

#include <string>

// A fresh directory under /tmp ("/tmp/starledger-test-XXXXXX", 27
// characters), removed with everything in it when the object goes.
struct ScratchDir {
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::string path;
};

// Makes `dir` the current directory while the object lives; the loaders read
// their files from the current directory.
struct InsideDir {
  explicit InsideDir(const std::string& dir);
  ~InsideDir();
  InsideDir(const InsideDir&) = delete;
  InsideDir& operator=(const InsideDir&) = delete;
  std::string previous;
};
