#include "platform/command_line_system.h"

#include <utility>

#include "platform/stray_quote.h"

std::string_view SystemHelpText() {
  return "\n"
         "Reports go to the default Windows printer, to the named file (relative to\n"
         "the game directory) or to the screen. Exit status: 0 when the user ends it,\n"
         "1 when it cannot do its job, 64 usage, 65-77 unattended, else an I/O errno.\n"
         "Example: starledger \"D:\\Games\\my game\"     README.txt tells more.\n";
}

std::string SystemGameArgument(std::string argument) { return WithoutStrayQuote(std::move(argument)); }

// A Windows console or pipe has no file name of its own: "-" is the one way.
bool SystemNamesStandardOutput(std::string_view /*name*/) { return false; }
