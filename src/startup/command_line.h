#pragma once
// The command line: the usage text and the version, an unknown option, or
// the game directory, each answered or taken before anything else is done.

#include <string>

enum class InfoRequest { None, Help, Version, UnknownOption };

struct CommandLine {
  InfoRequest request = InfoRequest::None;
  std::string unknownOption;  // the argument, for UnknownOption
  std::string gameArgument;   // the game directory as given; empty when none
};

// Only the first argument can be an option: "--help" or "-h", "--version",
// "--" (the next argument is the game directory, whatever it begins with),
// or any other argument that begins with '-', which is an unknown option.
// Any other first argument is the game directory; later ones are ignored.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The text printed for a request (empty for None and UnknownOption),
// lines ending in "\n".
std::string InfoText(InfoRequest request);

// Writes the request's text to standard output; returns the exit status: 0,
// or the error number of a failed write.
int WriteInfo(InfoRequest request);

// The complaint about an unknown option: one line naming it, then the
// usage lines; lines ending in "\n".
std::string UnknownOptionText(const std::string& option);

// Writes that complaint to standard error; returns the exit status
// of a usage error, 2.
int WriteUnknownOption(const std::string& option);
