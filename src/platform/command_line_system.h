#pragma once
// What the command line says and takes differently on each operating system.
// Real on every build (unit tests check their own system's), implemented in
// platform/posix/ and platform/windows/.

#include <string>
#include <string_view>

// The usage text's last paragraph, from its blank line on: where reports
// go, the exit status, where to read more; lines ending in "\n".
std::string_view SystemHelpText();

// The game directory as the system's command line hands it over, made the
// name the user meant.
std::string SystemGameArgument(std::string argument);

// Whether a report named `name` is the process's standard output by the
// system's own name for it (/dev/stdout on POSIX); "-" says so everywhere.
bool SystemNamesStandardOutput(std::string_view name);
