#include <new>
#include <string>
#include <vector>

#include "gamedata/game.h"
#include "platform/console.h"
#include "platform/io_result.h"
#include "platform/program_arguments.h"
#include "startup/command_line.h"
#include "startup/history_run.h"
#include "startup/report_screen.h"
#include "startup/startup.h"
#include "startup/unattended_run.h"

namespace {
CommandLine ReadCommandLine(int argc, char** argv) {
  std::vector<std::string> arguments = ProgramArguments(argc, argv);
  std::vector<const char*> texts;
  texts.reserve(arguments.size());
  for (const std::string& argument : arguments) texts.push_back(argument.c_str());
  return ParseCommandLine(static_cast<int>(texts.size()), texts.data());
}
}  // namespace

int main(int argc, char** argv) {
  // Answered before the terminal or the game directory is touched. Static,
  // as the game: the program ends by ExitProgram and never returns here, so
  // what main's frame held would be lost at exit.
  static CommandLine line = ReadCommandLine(argc, argv);
  if (line.request == InfoRequest::UnknownOption) ExitProgram(WriteUnknownOption(line.unknownOption));
  // Only a script or a typed command gives options: no window waits for a key.
  if (line.request == InfoRequest::UsageError) return WriteUsageError(line.usageError);
  if (line.request != InfoRequest::None) ExitProgram(WriteInfo(line.request));
  if (line.listHistory) ExitProgram(ListHistory(line.history, line.gameArgument));
  // Reports shown on the screen read their page keys from the terminal.
  if (line.unattended && !ReportsOnScreen(*line.unattended))
    ConsoleInitUnattended();
  else
    ConsoleInit();
  std::set_new_handler(OutOfMemory);
  // Made at compile time: its zeroed tables cost nothing at start.
  constinit static Game game;
  int status = line.unattended ? RunUnattended(game, *line.unattended, line.gameArgument, line.history)
                               : RunStarledger(game, line.gameArgument, line.history);
  ExitProgram(status);
}
