#include "startup/command_line.h"

#include <string_view>

#include "platform/command_line_system.h"
#include "platform/standard_output.h"

namespace {

// Kept to one 80 x 24 screen: the man page has the details.
constexpr std::string_view kSynopsis =
    "Usage: starledger [--] [GAME-DIRECTORY]\n"
    "       starledger --help | -h | --version\n";

constexpr std::string_view kDescription =
    "\n"
    "Reports on one player's empire from the files of a game directory (the\n"
    "current directory when none is given): six planet listings, an analysis\n"
    "page of totals and scores, and a printer initialisation. Game files are\n"
    "only read. hullspec.dat, beamspec.dat, torpspec.dat, engspec.dat and\n"
    "truehull.dat may instead lie in the current directory.\n"
    "\n"
    "Player menu   1..9, A, B  a player (then the password, if one is set)\n"
    "              0           exit\n"
    "Report menu   1 complete  2 alternative  3 short      4 economy\n"
    "              5 minerals  6 condensed    7 analysis   8 init printer\n"
    "              0           back (exit with a single player)\n"
    "Output        P printer, F file (type its name), S screen (not for 1, 2)\n"
    "Listings      Y all planets, or N, a filter 0..9 and a minimum amount;\n"
    "              on the screen a key turns the page, q ends the listing\n"
    "Errors        N at \"Proceed ?\" or \"Try again ?\" ends the program\n";

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  if (argc < 2) return line;
  std::string_view first = argv[1];
  if (first == "--help" || first == "-h") {
    line.request = InfoRequest::Help;
  } else if (first == "--version") {
    line.request = InfoRequest::Version;
  } else if (first == "--") {
    if (argc > 2) line.gameArgument = SystemGameArgument(argv[2]);
  } else if (first.starts_with('-')) {
    line.request = InfoRequest::UnknownOption;
    line.unknownOption = first;
  } else {
    line.gameArgument = SystemGameArgument(argv[1]);
  }
  return line;
}

std::string InfoText(InfoRequest request) {
  switch (request) {
    case InfoRequest::Help:
      return std::string(kSynopsis).append(kDescription).append(SystemHelpText());
    case InfoRequest::Version: return "starledger " STARLEDGER_VERSION "\n";
    case InfoRequest::None:
    case InfoRequest::UnknownOption: break;
  }
  return "";
}

int WriteInfo(InfoRequest request) { return WriteStandardOutput(InfoText(request)); }

std::string UnknownOptionText(const std::string& option) {
  return "starledger: unknown option " + option + "\n" + std::string(kSynopsis);
}

int WriteUnknownOption(const std::string& option) {
  WriteStandardError(UnknownOptionText(option));  // nothing is left to report a failure to
  return 2;
}
