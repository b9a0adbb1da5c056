/*
 * Repaints the screen from remembered bytes, the clear sequence first and then the contents;
 * without a clear sequence it writes nothing at all.
 */
#include <unistd.h>

#include "terminal/screen_memory.h"

namespace {

void WriteFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

void RedrawScreen(int fd) {
  std::string_view clear = RememberedClear();
  if (clear.empty()) return;
  WriteFully(fd, clear);
  WriteFully(fd, RememberedScreen());
}
