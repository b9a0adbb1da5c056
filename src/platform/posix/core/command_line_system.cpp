/*
 * Answers, for systems where a shell splits the command line, what differs there: the help's
 * closing text, the game argument and the names of standard output.
 */
#include "platform/command_line_system.h"

std::string_view SystemHelpText() {
  return "\n"
         "Reports go to the default destination of the print service (as lp would\n"
         "choose it), to the named file (relative to the game directory) or to the\n"
         "screen. Exit status: 0 when the user ends it, 1 when it cannot do its job,\n"
         "64 usage, 65-77 an unattended failure, else an I/O errno. See starledger(1).\n";
}

// The shell has taken the quoting apart: the argument is the name.
std::string SystemGameArgument(std::string argument) { return argument; }

// Only these spellings count; a link to one of them does not.
bool SystemNamesStandardOutput(std::string_view name) {
  return name == "/dev/stdout" || name == "/dev/fd/1" || name == "/proc/self/fd/1";
}
