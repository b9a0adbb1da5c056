#pragma once
// The first argument's two requests that are answered before anything else:
// the usage text and the version. Every other first argument is the game
// directory and is left to the startup.

#include <cstdio>
#include <string>

enum class InfoRequest { kNone, kHelp, kVersion };

// What the command line asks for: kHelp for "--help" or "-h", kVersion for
// "--version", each exactly as the first argument; kNone otherwise.
InfoRequest InfoRequestOf(int argc, const char* const* argv);

// The text printed for a request (empty for kNone), lines ending in "\n".
std::string InfoText(InfoRequest request);

// Writes the request's text to `out`; returns the exit status: 0, or the
// errno of a failed write.
int WriteInfo(InfoRequest request, std::FILE* out);
