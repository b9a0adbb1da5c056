#include <new>

#include "gamedata/game.h"
#include "platform/console.h"
#include "platform/io_result.h"
#include "startup/command_line.h"
#include "startup/startup.h"

int main(int argc, char** argv) {
  // Answered before the terminal or the game directory is touched.
  CommandLine line = ParseCommandLine(argc, argv);
  if (line.request == InfoRequest::UnknownOption)
    ExitProgram(WriteUnknownOption(line.unknownOption));
  if (line.request != InfoRequest::None) ExitProgram(WriteInfo(line.request));
  ConsoleInit();
  std::set_new_handler(OutOfMemory);
  // Made at compile time: its zeroed tables cost nothing at start.
  constinit static Game game;
  int status = RunStarledger(game, line.gameArgument);
  ExitProgram(status);
}
