// Recording a turn the history holds already, on its own: what every run
// after the first costs for the history (the default sample game, and the
// game of 500 records).

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_game.h"
#include "history/turn_recording.h"
#include "platform/game_files.h"

namespace {

// The maker's default game, made once beside the others.
std::string DefaultGameDir() {
  std::string dir = std::string(BENCH_GAME_ROOT) + "/default";
  if (!IsRegularFile(dir + "/gen" + std::to_string(kBenchPlayer) + ".dat")) {
    ::mkdir(BENCH_GAME_ROOT, 0755);
    std::string command = std::string("'") + SAMPLE_GAME_MAKER + "' '" + dir + "'";
    if (std::system(command.c_str()) != 0) std::exit(1);
  }
  return dir;
}

void BM_RecordKeptTurn(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  std::string dir = records == 0 ? DefaultGameDir() : BenchGameDir(records);
  if (EnterDirectory(dir) != 0) {
    state.SkipWithError("cannot enter the game");
    return;
  }
  HistoryPlace place;
  place.root = std::string(BENCH_GAME_ROOT) + "/history";
  ::mkdir(place.root.c_str(), 0700);
  // The first run records the turn (or finds it from an earlier bench run).
  RecordingOutcome first = RecordPlayerTurn(place, kBenchPlayer);
  if (first.result == Recording::Failed) {
    state.SkipWithError(first.problem.c_str());
    return;
  }
  for (auto _ : state) {
    RecordingOutcome outcome = RecordPlayerTurn(place, kBenchPlayer);
    if (outcome.result != Recording::Kept) state.SkipWithError("the turn was not found kept");
    benchmark::DoNotOptimize(outcome);
  }
}
// 0: the default sample game.
BENCHMARK(BM_RecordKeptTurn)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
