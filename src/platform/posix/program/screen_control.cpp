#include "platform/posix/program/screen_control.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace {

std::string* expansion = nullptr;

int AppendToExpansion(int c) {
  expansion->push_back(static_cast<char>(c));
  return c;
}

// The capability's string with its padding worked out; empty when the terminal lacks it.
std::string Capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  std::string text;
  expansion = &text;
  tputs(value, 1, AppendToExpansion);
  expansion = nullptr;
  return text;
}

}  // namespace

ScreenControl LoadScreenControl(int fd) {
  ScreenControl control;
  int error = 0;
  if (!isatty(fd) || setupterm(nullptr, fd, &error) != OK) return control;
  control.wrapsLongLines = tigetflag("am") == 1;
  control.wrapsAtLastColumn = control.wrapsLongLines && tigetflag("xenl") != 1;
  control.clear = Capability("clear");
  control.normal = Capability("sgr0");
  // Without a way back to normal, no attribute is set at all.
  if (control.normal.empty()) return control;
  std::string bold = Capability("bold");
  std::string dim = Capability("dim");
  // Each attribute starts from normal, so high after low is not dim and bold at once.
  if (!bold.empty()) control.high = control.normal + bold;
  control.low = control.normal + dim;
  return control;
}
