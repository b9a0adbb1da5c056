#include "startup/command_line.h"

#include <string_view>

#include "platform/command_line_system.h"
#include "platform/standard_output.h"

namespace {

// Kept to one 80 x 24 screen: the man page has the details.
constexpr std::string_view kSynopsis =
    "Usage: starledger [--] [GAME-DIRECTORY]\n"
    "       starledger --report N[,N...]|all --output PATH|--printer [--player KEY]\n"
    "         [--show-all | --filter KEY [--minimum N] [--minerals m|g|a]]\n"
    "         [--password-file FILE] [--] [GAME-DIRECTORY]\n"
    "       starledger --history [GAME] | --help | -h | --version\n";

constexpr std::string_view kDescription =
    "\n"
    "Reports on one player's empire from a game directory (the current one when\n"
    "none is given), whose files are only read: six listings, an analysis page.\n"
    "\n"
    "Player menu   1..9, A, B  a player (then the password, if one is set); 0 exit\n"
    "Report menu   1 complete  2 alternative  3 short      4 economy\n"
    "              5 minerals  6 condensed    7 analysis   8 init printer; 0 back\n"
    "Output        P printer, F file (type its name), S screen (not for 1, 2)\n"
    "Listings      Y all planets, or N, a filter 0..9 and a minimum amount;\n"
    "              on the screen a key turns the page, q ends the listing\n"
    "Errors        N at \"Proceed ?\" or \"Try again ?\" ends the program\n"
    "Unattended    the options press the menus' keys; the password comes from\n"
    "              --password-file FILE or STARLEDGER_PASSWORD, never an argument\n";

constexpr char kPasswordRefused[] =
    "--password is refused: the arguments of a command are seen by every user "
    "of the machine and kept in the shell's history; give --password-file FILE "
    "or the environment variable STARLEDGER_PASSWORD";

// The options of the turn history, which go with the menus as with an
// unattended run; --history lists the history instead of opening a game.
bool IsHistoryOption(std::string_view name) {
  return name == "--history" || name == "--no-history" || name == "--game-name";
}

// The complaint about a history option, or empty.
std::string TakeHistoryOption(CommandLine& line, std::string_view name, std::string_view value) {
  if (name == "--history") {
    line.listHistory = true;
  } else if (name == "--no-history") {
    line.history.noHistory = true;
  } else {
    if (!line.history.gameName.empty()) return "--game-name is given twice: give each answer once";
    if (value.empty()) return "--game-name takes the name the game is recorded by";
    line.history.gameName = value;
  }
  return "";
}

// Whether `argument` tries to give the password itself, value or not.
bool GivesPassword(std::string_view argument) {
  return argument == "--password" || argument.starts_with("--password=");
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    std::string_view name = argument.substr(0, argument.find('='));
    if (argument == "--help" || argument == "-h") {
      line.request = InfoRequest::Help;
      return line;
    }
    if (argument == "--version") {
      line.request = InfoRequest::Version;
      return line;
    }
    if (argument == "--") {
      if (i + 1 < argc) line.gameArgument = SystemGameArgument(argv[i + 1]);
      break;
    }
    if (GivesPassword(argument)) {
      // The value is named nowhere, not even in the complaint.
      line.request = InfoRequest::UsageError;
      line.usageError = kPasswordRefused;
      return line;
    }
    if (IsHistoryOption(name)) {
      std::string_view value;
      const bool takesValue = name == "--game-name";
      if (name.size() < argument.size()) {
        value = argument.substr(name.size() + 1);
      } else if (takesValue) {
        if (i + 1 >= argc) {
          line.request = InfoRequest::UsageError;
          line.usageError = std::string(name) + " needs a value";
          return line;
        }
        value = argv[++i];
      }
      if (name.size() < argument.size() && !takesValue)
        line.usageError = std::string(name) + " takes no value";
      else
        line.usageError = TakeHistoryOption(line, name, value);
      if (!line.usageError.empty()) {
        line.request = InfoRequest::UsageError;
        return line;
      }
      continue;
    }
    if (argument.starts_with('-') && !IsUnattendedOption(name)) {
      line.request = InfoRequest::UnknownOption;
      line.unknownOption = argument;
      return line;
    }
    if (!IsUnattendedOption(name)) {
      line.gameArgument = SystemGameArgument(std::string(argument));
      break;
    }
    if (!line.unattended) line.unattended.emplace();
    std::string_view value;
    if (name.size() < argument.size()) {
      value = argument.substr(name.size() + 1);
    } else if (TakesValue(name)) {
      if (i + 1 >= argc) {
        line.request = InfoRequest::UsageError;
        line.usageError = std::string(name) + " needs a value";
        return line;
      }
      value = argv[++i];
    }
    if (name.size() < argument.size() && !TakesValue(name)) {
      line.request = InfoRequest::UsageError;
      line.usageError = std::string(name) + " takes no value";
      return line;
    }
    line.usageError = TakeUnattendedOption(*line.unattended, name, value);
    if (!line.usageError.empty()) {
      line.request = InfoRequest::UsageError;
      return line;
    }
  }
  if (line.listHistory && line.unattended)
    line.usageError = "--history lists the recorded turns: it makes no report";
  else if (line.listHistory && line.history.noHistory)
    line.usageError = "--history and --no-history exclude each other";
  else if (line.unattended)
    line.usageError = CheckUnattendedRun(*line.unattended);
  if (!line.usageError.empty()) line.request = InfoRequest::UsageError;
  return line;
}

std::string InfoText(InfoRequest request) {
  switch (request) {
    case InfoRequest::Help:
      return std::string(kSynopsis).append(kDescription).append(SystemHelpText());
    case InfoRequest::Version: return "starledger " STARLEDGER_VERSION "\n";
    case InfoRequest::None:
    case InfoRequest::UnknownOption:
    case InfoRequest::UsageError: break;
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

int WriteUsageError(const std::string& complaint) {
  WriteStandardError("starledger: " + complaint + "\n");
  return 2;
}
