#include "gamedata/game.h"
#include "platform/console.h"
#include "platform/io_result.h"
#include "startup/startup.h"

int main(int argc, char** argv) {
  ConsoleInit();
  static Game game;
  int status = RunStarledger(game, argc, argv);
  ExitProgram(status);
}
