#include "platform/posix/program/terminal_keys.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <string>

namespace {

std::vector<KeyString> KeyStringsOfCurrentEntry() {
  std::vector<KeyString> strings;
  for (std::string_view capability : KeyCapabilities()) {
    std::string name(capability);
    const char* sent = tigetstr(name.c_str());
    if (sent != nullptr && sent != reinterpret_cast<char*>(-1)) strings.push_back({name, sent});
  }
  return strings;
}

}  // namespace

std::vector<KeyString> TerminalKeyStrings(const char* term) {
  // TERM's entry, when the screen has set it up, is not read again.
  if (term == nullptr && cur_term != nullptr) return KeyStringsOfCurrentEntry();
  // The screen's entry, set up before, stays the current one.
  TERMINAL* screenTerminal = cur_term;
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != OK) return {};
  std::vector<KeyString> strings = KeyStringsOfCurrentEntry();
  del_curterm(cur_term);
  set_curterm(screenTerminal);
  return strings;
}
