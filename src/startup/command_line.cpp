#include "startup/command_line.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/command_line_system.h"
#include "platform/run_failure.h"
#include "platform/standard_output.h"
#include "startup/password_gate.h"

namespace {

// Kept to one 80 x 24 screen: the man page has the details.
constexpr std::string_view kSynopsis =
    "Usage: starledger [--] [GAME-DIRECTORY]\n"
    "       starledger --report N[,N...]|all --output PATH|--printer [--player KEY]\n"
    "         [--show-all | --filter KEY [--minimum N] [--minerals m|g|a]]\n"
    "         [--password-file FILE] [--encoding utf-8] [--] [GAME-DIRECTORY]\n"
    "       starledger --export DIR [--format csv|json] [OPTION...] [GAME-DIRECTORY]\n"
    "       starledger --history [GAME] | --help | -h | --version\n";

constexpr std::string_view kDescription =
    "\n"
    "Reports on one player's empire; the game directory's files are only read.\n"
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

// Whether `argument` tries to give the password itself, value or not.
bool GivesPassword(std::string_view argument) {
  // "--password-file" must not match, hence the test for the bare word or for the word with "="
  // right after it.
  return argument == "--password" || argument.starts_with("--password=");
}

}  // namespace

namespace {

// The arguments of one run, taken one by one.
struct Arguments {
  int argc;
  const char* const* argv;
  int next = 1;
  bool More() const { return next < argc; }
  std::string_view Take() { return argv[next++]; }
};

CommandLine UsageError(std::string complaint) {
  CommandLine line;
  line.request = InfoRequest::UsageError;
  line.usageError = std::move(complaint);
  return line;
}

// The value of the option `name` given as `argument`: after "=", or the
// next argument. Empty with the complaint set when there is none.
std::string_view OptionValue(Arguments& args, std::string_view argument, std::string_view name,
                             bool takesValue, std::string& complaint) {
  if (name.size() < argument.size()) {
    if (!takesValue) complaint = std::string(name) + " takes no value";
    return argument.substr(name.size() + 1);
  }
  if (!takesValue) return {};
  if (!args.More()) {
    complaint = std::string(name) + " needs a value";
    return {};
  }
  std::string_view value = args.Take();
  // "--output --printer" is an option forgotten, not a file named so.
  if (value.starts_with("--")) {
    complaint = std::string(name) + " needs a value, and " + std::string(value) +
                " is an option (a name that begins with -- is given as ./" + std::string(value) + ")";
    return {};
  }
  return value;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  Arguments args{argc, argv};
  std::vector<std::string_view> given;  // the options that take one answer, as given
  bool reportsAsked = false;            // an option of reports, not only of the history
  std::vector<std::string> operands;
  bool optionsEnded = false;
  // Only the first argument is ever the switch word; a directory of that
  // name elsewhere is just a directory.
  if (argc > 1 && IsMaskSwitch(argv[1])) operands.emplace_back(args.Take());
  while (args.More()) {
    std::string_view argument = args.Take();
    if (optionsEnded || argument.empty() || argument[0] != '-') {
      std::string operand(argument);
      if (IsMaskSwitch(operand)) operand.insert(0, "./");
      operands.push_back(SystemGameArgument(operand));
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument == "--help" || argument == "-h") {
      line.request = InfoRequest::Help;
      return line;
    }
    if (argument == "--version") {
      line.request = InfoRequest::Version;
      return line;
    }
    // The value is named nowhere, not even in the complaint.
    if (GivesPassword(argument)) return UsageError(kPasswordRefused);
    std::string_view name = argument.substr(0, argument.find('='));
    const UnattendedOption* option = FindUnattendedOption(name);
    if (option == nullptr) {
      line.request = InfoRequest::UnknownOption;
      line.unknownOption = argument;
      return line;
    }
    std::string complaint;
    std::string_view value = OptionValue(args, argument, name, option->takesValue, complaint);
    if (complaint.empty() && option->once && std::ranges::find(given, name) != given.end())
      complaint = std::string(name) + " is given twice: give each answer once";
    given.push_back(name);
    if (!line.unattended) line.unattended.emplace();
    if (!option->anyRun) reportsAsked = true;
    if (complaint.empty()) complaint = option->take(*line.unattended, value);
    if (!complaint.empty()) return UsageError(complaint);
  }
  if (operands.size() > 1) return UsageError("one game directory only: " + operands[1] + " is a second one");
  if (!operands.empty()) line.gameArgument = operands[0];
  // The history's options go with the menus too: alone they ask for no report.
  if (line.unattended) {
    line.history = line.unattended->history;
    line.listHistory = line.unattended->listHistory;
    if (!reportsAsked) line.unattended.reset();
  }
  if (line.listHistory && line.unattended)
    return UsageError("--history lists the recorded turns: it makes no report");
  if (line.listHistory && line.history.noHistory)
    return UsageError("--history and --no-history exclude each other");
  if (line.unattended) {
    if (std::string complaint = CheckUnattendedRun(*line.unattended); !complaint.empty())
      return UsageError(complaint);
  }
  return line;
}

std::string InfoText(InfoRequest request) {
  switch (request) {
    case InfoRequest::Help: return std::string(kSynopsis).append(kDescription).append(SystemHelpText());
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
  return ExitStatusOf(Failure::Usage);
}

int WriteUsageError(const std::string& complaint) { return ReportFailure(Failure::Usage, "", complaint); }
