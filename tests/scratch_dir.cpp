#include "scratch_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

ScratchDir::ScratchDir() {
  char pattern[] = "/tmp/starledger-test-XXXXXX";
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error("cannot make a scratch directory");
  path = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

InsideDir::InsideDir(const std::string& dir) : previous(std::filesystem::current_path().string()) {
  std::filesystem::current_path(dir);
}

InsideDir::~InsideDir() {
  std::error_code ignored;
  std::filesystem::current_path(previous, ignored);
}
