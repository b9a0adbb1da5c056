// The arguments of the wide command line, split by the system's rules
// (CommandLineToArgvW), as UTF-8.
#include "platform/program_arguments.h"

#include <windows.h>

// After windows.h, whose types it uses.
#include <shellapi.h>

#include "platform/windows/core/wide_text.h"

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return {argv, argv + argc};
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8Text(wide[i]));
  LocalFree(wide);
  return arguments;
}
