#include "platform/posix/program/screen_redraw.h"

#include "platform/posix/core/write_all.h"
#include "terminal/screen_memory.h"

void RedrawScreen(int fd) {
  std::string_view clear = RememberedClear();
  // A failure is left to the next write of the program, which reports it.
  if (clear.empty() || WriteAll(fd, clear) != 0) return;
  WriteAll(fd, RememberedScreen());
}
