#pragma once
// The process's standard output and standard error, for the answers given
// before the console is set up (--help, --version, an unknown option). The
// program links its system's implementation (platform/posix/ or
// platform/windows/), unit tests the fake.

#include <string_view>

// Each writes all of `text`; returns 0 or the system's error number.
int WriteStandardOutput(std::string_view text);
int WriteStandardError(std::string_view text);

// Whether standard input and standard output are both a terminal (a console
// on Windows): someone there reads what is shown and presses the keys.
bool StandardStreamsAreTerminal();
