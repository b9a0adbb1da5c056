/*
 * Ties a temporary directory and a change of the current directory to the lifetime of two objects.
 * Declare the InsideDir after its ScratchDir: it is then destroyed first, and the directory is
 * left before it is removed.
 */
#include "scratch_dir.h"

#include <filesystem>
#include <random>
#include <stdexcept>

ScratchDir::ScratchDir() {
  // Made by hand rather than with mkdtemp, which Windows lacks; under Wine
  // "/tmp" is the Linux one.
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::filesystem::create_directories("/tmp");
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = "/tmp/starledger-test-";
    // sizeof counts the closing NUL, hence the - 1: 36 characters to pick from.
    for (int i = 0; i < 6; ++i) candidate += kLetters[random() % (sizeof kLetters - 1)];
    std::error_code error;
    // False for a directory that already exists, so a taken name leads to another attempt and is
    // never shared.
    if (std::filesystem::create_directory(candidate, error)) {
      path = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot make a scratch directory");
}

ScratchDir::~ScratchDir() {
  // The error_code overload does not throw, which a destructor must not do.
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
