#include "platform/posix/program/terminal_keys.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <string>

namespace {

// Every string capability of the entry in force whose name begins with "k",
// the standard ones and the entry's own (kDC5, kUP3, ...): terminfo's
// read-only view of the entry names them all.
std::vector<KeyString> KeyStringsOfCurrentEntry() {
  std::vector<KeyString> strings;
  const TERMTYPE& entry = cur_term->type;
  const int standard = entry.num_Strings - entry.ext_Strings;
  for (int i = 0; i < entry.num_Strings; ++i) {
    const char* name =
        i < standard ? strnames[i] : entry.ext_Names[entry.ext_Booleans + entry.ext_Numbers + i - standard];
    const char* sent = entry.Strings[i];
    if (name == nullptr || name[0] != 'k' || sent == nullptr || sent == reinterpret_cast<char*>(-1)) continue;
    strings.push_back({name, sent});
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
