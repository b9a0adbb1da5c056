/*
 * Gives the process one temporary directory and writes or removes files there by relative name.
 * EnterPrivateDirectory has to come first, because the other calls act on whatever directory is
 * current. Failures other than in removal abort, which a fuzzer reports as a crash.
 */
#include "private_dir.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

std::string privateDirectory;

void RemovePrivateDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(privateDirectory, ignored);
}

[[noreturn]] void Fail(const char* what) {
  std::perror(what);
  std::abort();
}

}  // namespace

void EnterPrivateDirectory() {
  if (!privateDirectory.empty()) return;
  // mkdtemp replaces the X's in place, so the string must be writable.
  std::string pattern = (std::filesystem::temp_directory_path() / "starledger-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) Fail("mkdtemp");
  privateDirectory = pattern;
  std::atexit(RemovePrivateDirectory);
  if (::chdir(privateDirectory.c_str()) != 0) Fail("chdir");
}

void WriteFuzzFile(const std::string& name, std::string_view bytes) {
  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) Fail("open");
  // write may take fewer bytes than asked: if 4 of 10 go out, the next round sends the other 6.
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) Fail("write");
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::close(fd) != 0) Fail("close");
}

void RemoveFuzzFile(const std::string& name) { ::unlink(name.c_str()); }
