/*
 * Makes sample games on disk by running an external maker, then loads them into memory for the
 * benchmarks. A request goes from the directory lookup, through a change of working directory, to
 * the loaders, which take bare file names. Any failure ends the process, so callers get no error
 * to handle.
 */
#include "bench_game.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "gamedata/game.h"
#include "gamedata/player_loader.h"
#include "gamedata/spec_loader.h"
#include "platform/game_files.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "starledger_bench: %s\n", what.c_str());
  std::exit(1);
}

std::string PlayerFile(const char* prefix) { return prefix + std::to_string(kBenchPlayer) + ".dat"; }

}  // namespace

std::string BenchGameDir(int records) {
  std::string dir = std::string(BENCH_GAME_ROOT) + "/records" + std::to_string(records);
  // One player file stands for the whole game: if it exists, the maker isn't run again.
  if (!IsRegularFile(dir + "/" + PlayerFile("pdata"))) {
    ::mkdir(BENCH_GAME_ROOT, 0755);
    std::string command =
        std::string("'") + SAMPLE_GAME_MAKER + "' '" + dir + "' --records " + std::to_string(records);
    if (std::system(command.c_str()) != 0) Fail("could not make the game: " + command);
  }
  return dir;
}

void EnterBenchGame(int records) {
  std::string dir = BenchGameDir(records);
  if (EnterDirectory(dir) != 0) Fail("cannot enter " + dir);
}

bool LoadSessionFiles(Game& game) {
  game.currentPlayer = kBenchPlayer;
  return LoadSpecFiles(game) && LoadPlanetNames(game) && LoadPlanets(game, PlayerFile("pdata")) &&
         LoadShips(game, PlayerFile("ship")) && LoadBases(game, PlayerFile("bdata")) &&
         LoadGenFile(PlayerFile("gen"), game.genData);
}

const Game& LoadedBenchGame(int records) {
  static std::map<int, std::unique_ptr<Game>> games;
  // A new count inserts a null pointer, which triggers the load; later calls return the same
  // object without changing directory.
  auto& game = games[records];
  if (!game) {
    game = std::make_unique<Game>();
    EnterBenchGame(records);
    if (!LoadSessionFiles(*game)) Fail("cannot load the game in " + BenchGameDir(records));
  }
  return *game;
}
