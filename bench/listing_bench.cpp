// The six planet listings over all of the player's planets, own and scanned,
// into a memory stream: the header and one row per planet.

#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "gamedata/game.h"
#include "listings/listing_header.h"
#include "listings/listing_row.h"
#include "platform/fake/fake_platform.h"
#include "platform/text_stream.h"

namespace {

void BM_Listing(benchmark::State& state, Layout layout) {
  const int records = static_cast<int>(state.range(0));
  const Game& game = LoadedBenchGame(records);
  ResetPlatform();
  TextStream sink;
  std::size_t bytes = 0;
  for (auto _ : state) {
    OpenMemoryStream(sink);
    WriteListingHeader(sink, game, layout);
    for (int id = 1; id <= kPlanets; ++id) {
      const auto& planet = game.planetTable[static_cast<std::size_t>(id)];
      if (planet) WriteListingRow(sink, game, layout, id, planet->owner() != game.currentPlayer);
    }
    bytes = sink.buffer.size();
    benchmark::DoNotOptimize(sink.buffer.data());
    Fake().screen.clear();  // the header's screen clear collects there
  }
  state.SetComplexityN(records);
  state.SetItemsProcessed(state.iterations() * records);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

#define LISTING_BENCHMARK(name, layout) \
  BENCHMARK_CAPTURE(BM_Listing, name, layout)->Arg(50)->Arg(200)->Arg(500)->Complexity()

LISTING_BENCHMARK(complete, Layout::Complete);
LISTING_BENCHMARK(alternative, Layout::Alternative);
LISTING_BENCHMARK(short, Layout::Short);
LISTING_BENCHMARK(economy, Layout::Economy);
LISTING_BENCHMARK(minerals, Layout::Minerals);
LISTING_BENCHMARK(condensed, Layout::Condensed);

}  // namespace
