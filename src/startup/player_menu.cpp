#include "startup/player_menu.h"

#include <cctype>
#include <string>

#include "gamedata/file_names.h"
#include "gamedata/game.h"
#include "gamedata/player_loader.h"
#include "history/turn_recording.h"
#include "output/field_format.h"
#include "output/wait_key.h"
#include "platform/console.h"
#include "platform/game_files.h"
#include "platform/io_result.h"
#include "platform/text_stream.h"
#include "startup/password_gate.h"
#include "startup/report_menu.h"

namespace {

// Loads the player's files, passes the gate and runs the reports. False when
// the player's reports could not be shown.
bool WorkWithPlayer(Game& game, int player, const HistoryPlace& history) {
  if (!LoadPlayerFiles(game, player)) {
    CheckedWriteLine(Console());
    CheckedWriteLine(Console(), "sorry, data files not found");
    WaitKey();
    return false;
  }
  if (!CheckPassword(player)) {
    CheckedWriteLine(Console());
    CheckedWriteLine(Console(), "sorry, wrong password or missing data file.");
    WaitKey();
    return false;
  }
  // The menus say nothing of the history: the screen stays as it was.
  RecordPlayerTurn(history, player);
  MaskForeignPlanets(game, player);
  ReportMenu(game);
  return true;
}

void ShowMenu(const Game& game) {
  // The menu in one write: a write a line, each with its attribute, woke a
  // terminal's reader some thirty times (docs/performance.md).
  ConsoleHold();
  ClearScreen();
  CheckedWriteLine(Console(), "Data files found :");
  CheckedWriteLine(Console());
  for (int player = 1; player <= kPlayers; ++player) {
    if (game.playerPresent[static_cast<std::size_t>(player)])
      HighIntensity();
    else
      LowIntensity();
    std::string key =
        player <= 9 ? std::to_string(player) : std::string(1, static_cast<char>('A' + player - 10));
    CheckedWriteLine(Console(), TextField(key, 2) + " ... player" + std::to_string(player));
  }
  NormalAttribute();
  CheckedWriteLine(Console());
  CheckedWriteLine(Console(), " 0 ... exit");
  CheckedWriteLine(Console());
  CheckedWrite(Console(), "Please select race (0..9,a,b) :");
  ConsoleRelease();
  CheckIo();
}

// The player a key stands for (0..kPlayers), or -1 for a key that is not accepted.
int PlayerOfKey(const Game& game, int key) {
  int player = PlayerOfMenuKey(key);
  // Only 1 and up are looked up; 0 for exit and -1 for a foreign key pass through unchanged.
  if (player > 0 && !game.playerPresent[static_cast<std::size_t>(player)]) return -1;
  return player;
}

int ReadPlayerChoice(const Game& game) {
  for (;;) {
    Key key = ReadKey();
    if (key.special) continue;
    if (int player = PlayerOfKey(game, key.code); player >= 0) return player;
  }
}

}  // namespace

int PlayerOfMenuKey(int key) {
  key = std::toupper(key);
  if (key >= '0' && key <= '9') return key - '0';
  if (key == 'A' || key == 'B') return 10 + (key - 'A');
  return -1;
}

bool LoadPlayerFiles(Game& game, int player) {
  // Stops at the first file that fails, with the tables before it already filled; the callers free
  // them on failure too.
  return LoadPlanets(game, PlayerFileName(PlayerFile::Planets, player)) &&
         LoadShips(game, PlayerFileName(PlayerFile::Ships, player)) &&
         LoadBases(game, PlayerFileName(PlayerFile::Bases, player)) &&
         LoadGenFile(PlayerFileName(PlayerFile::General, player), game.genData);
}

void FindPlayerFiles(Game& game) {
  for (int player = 1; player <= kPlayers; ++player)
    game.playerPresent[static_cast<std::size_t>(player)] =
        IsRegularFile(PlayerFileName(PlayerFile::Planets, player));
}

int PlayerMenu(Game& game, const HistoryPlace& history) {
  int present = 0;
  game.currentPlayer = 0;
  for (int player = 1; player <= kPlayers; ++player) {
    if (!game.playerPresent[static_cast<std::size_t>(player)]) continue;
    ++present;
    game.currentPlayer = player;
  }
  ClearScreen();

  if (present < 2) {
    ClearTables(game);
    if (game.currentPlayer == 0) {
      FreeTables(game);
      CheckedWriteLine(Console(), "sorry, no player data files found");
      return 1;
    }
    bool shown = WorkWithPlayer(game, game.currentPlayer, history);
    FreeTables(game);
    return shown ? 0 : 1;
  }

  for (;;) {
    ShowMenu(game);
    int choice = ReadPlayerChoice(game);
    if (choice == 0) {
      FreeTables(game);
      return 0;
    }
    game.currentPlayer = choice;
    // Emptied once the player is chosen: the menu shows sooner without it.
    ClearTables(game);
    WorkWithPlayer(game, choice, history);
    FreeTables(game);
  }
}
