// The four tax and happiness formulas, each over every planet of the full
// game (the listings call them once per planet row).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_game.h"
#include "economy/tax_formulas.h"
#include "gamedata/game.h"

namespace {

std::vector<PlanetRecord> FullGamePlanets() {
  std::vector<PlanetRecord> planets;
  for (const auto& entry : LoadedBenchGame(500).planetTable)
    if (entry) planets.push_back(*entry);
  return planets;
}

template <std::int16_t (*Formula)(const PlanetRecord&)>
void BM_Formula(benchmark::State& state) {
  const std::vector<PlanetRecord> planets = FullGamePlanets();
  for (auto _ : state) {
    for (const PlanetRecord& planet : planets) benchmark::DoNotOptimize(Formula(planet));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(planets.size()));
}

BENCHMARK(BM_Formula<SafeNativeTax>)->Name("BM_SafeNativeTax");
BENCHMARK(BM_Formula<NativeHappinessChange>)->Name("BM_NativeHappinessChange");
BENCHMARK(BM_Formula<SafeColonistTax>)->Name("BM_SafeColonistTax");
BENCHMARK(BM_Formula<ColonistHappinessChange>)->Name("BM_ColonistHappinessChange");

}  // namespace
