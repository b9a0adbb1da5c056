// The analysis report's three passes and its page.

#include <benchmark/benchmark.h>

#include "analysis/analysis_page.h"
#include "analysis/analysis_totals.h"
#include "analysis/derived_scores.h"
#include "analysis/fleet_pass.h"
#include "analysis/planet_pass.h"
#include "analysis/report_io.h"
#include "bench_game.h"
#include "gamedata/game.h"
#include "platform/fake/fake_platform.h"
#include "platform/text_stream.h"

namespace {

// The game is fetched before the loop, so making it on first use and loading its files stay out of
// the measured time.
void BM_PlanetPass(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  const Game& game = LoadedBenchGame(records);
  for (auto _ : state) {
    // New totals each round, so no round starts from the sums of the one before.
    AnalysisTotals totals;
    AccumulatePlanets(game, totals);
    // Nothing reads the totals, so without this the compiler could drop the work being timed.
    benchmark::DoNotOptimize(totals);
  }
  // Complexity() at registration fits the times of the three sizes against this N.
  state.SetComplexityN(records);
  state.SetItemsProcessed(state.iterations() * records);
}

void BM_ShipPass(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  const Game& game = LoadedBenchGame(records);
  for (auto _ : state) {
    AnalysisTotals totals;
    AccumulateShips(game, totals);
    benchmark::DoNotOptimize(totals);
  }
  state.SetComplexityN(records);
  // One item is one record: 1000 rounds over 500 records count as 500000 items.
  state.SetItemsProcessed(state.iterations() * records);
}

void BM_BasePass(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  const Game& game = LoadedBenchGame(records);
  for (auto _ : state) {
    AnalysisTotals totals;
    AccumulateBases(game, totals);
    benchmark::DoNotOptimize(totals);
  }
  state.SetComplexityN(records);
  state.SetItemsProcessed(state.iterations() * records);
}

// The scores and the 18 lines of the page from the full game's totals.
void BM_AnalysisPage(benchmark::State& state) {
  const Game& game = LoadedBenchGame(500);
  // The passes run once, untimed, and all three add to the same totals.
  AnalysisTotals passes;
  AccumulatePlanets(game, passes);
  AccumulateShips(game, passes);
  AccumulateBases(game, passes);
  ResetPlatform();
  TextStream page;
  for (auto _ : state) {
    // A copy each round, so DeriveScores starts from the passes' own sums and not from totals it
    // has already worked on.
    AnalysisTotals totals = passes;
    DeriveScores(totals);
    ReportIo io;
    OpenMemoryStream(page);
    WriteAnalysis(io, page, game.genData.turnNumber(), totals);
    // SkipWithError marks the run as failed but does not leave the body; the loop ends at its next
    // check.
    if (io.failed) state.SkipWithError("the page could not be written");
    benchmark::DoNotOptimize(page.buffer.data());
  }
}

BENCHMARK(BM_PlanetPass)->Arg(50)->Arg(200)->Arg(500)->Complexity();
BENCHMARK(BM_ShipPass)->Arg(50)->Arg(200)->Arg(500)->Complexity();
BENCHMARK(BM_BasePass)->Arg(50)->Arg(200)->Arg(500)->Complexity();
BENCHMARK(BM_AnalysisPage);

}  // namespace
