// Loading what a session loads: the specification files, planet.nm and one
// player's planets, ships, starbases and gen file.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench_game.h"
#include "gamedata/game.h"
#include "gamedata/player_loader.h"

namespace {

void BM_LoadSession(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  EnterBenchGame(records);
  auto game = std::make_unique<Game>();
  for (auto _ : state) {
    ClearTables(*game);
    if (!LoadSessionFiles(*game)) state.SkipWithError("a game file is missing");
    benchmark::DoNotOptimize(game->planetTable.data());
  }
  state.SetComplexityN(records);
  state.SetItemsProcessed(state.iterations() * records * 3);
}
BENCHMARK(BM_LoadSession)->Arg(50)->Arg(200)->Arg(500)->Complexity();

}  // namespace
