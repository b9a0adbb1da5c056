#include "listings/planet_figures.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "economy/extended.h"
#include "economy/numeric_rules.h"
#include "economy/planet_economy.h"
#include "economy/tax_formulas.h"
#include "gamedata/player_layouts.h"
#include "gamedata/spec_layouts.h"

PlanetFigures ComputePlanetFigures(const PlanetRecord& planet, bool scanned) {
  PlanetFigures f;
  f.temperature = 100 - planet.temperatureCode();
  f.maxColonistClans = MaxColonistClans(planet);
  f.colonistGrowth = ColonistGrowth(planet, scanned);
  f.colonistIncome = ColonistIncome(planet);
  f.colonistHappinessChange = ColonistHappinessChange(planet);
  f.safeColonistTax = SafeColonistTax(planet);
  f.colonistLimitThousands = ClimateFactor(planet) * 100;
  f.maxMines = MaxMines(planet);
  f.maxFactories = MaxFactories(planet);

  f.hasNatives = planet.nativeClans() != 0;
  if (!f.hasNatives) return f;
  f.maxNativeClans = MaxNativeClans(planet);
  f.nativeGrowth = NativeGrowth(planet, scanned);
  f.nativeIncome = NativeIncome(planet);
  f.nativeHappinessChange = NativeHappinessChange(planet);
  f.safeNativeTax = SafeNativeTax(planet);
  f.nativeSafeIncome = NativeSafeIncome(planet, f.safeNativeTax);
  Extended thousands = Extended(planet.nativeClans()) / 1000;
  f.nativeThousands = RoundHalfEven(thousands);
  Extended limitThousands = ClimateFactor(planet) * 156;
  f.nativeLimitThousands = RoundHalfEven(limitThousands);
  f.nativeTenThousands = Extended(planet.nativeClans()) / 10000;
  return f;
}

namespace {
// A planet's figures and what they were worked out from.
struct KeptFigures {
  PlanetRecord record;
  bool scanned = false;
  PlanetFigures figures;
};
}  // namespace

const PlanetFigures& FiguresOf(const PlanetRecord& planet, bool scanned) {
  // Kept in the order planets first come, each found by its planet id (slot
  // 0: none yet), so only the pages of the planets a game has are touched;
  // a table of every id cleared at the start cost 24 page faults and 112,000
  // instructions a session. The room is reserved once and never moves. A
  // record with an id outside 1..kPlanets, which no listing shows, is worked
  // out each time.
  static std::array<std::uint16_t, kPlanets + 1> slots{};
  static std::vector<KeptFigures> kept;
  static KeptFigures unkept;
  int id = planet.planetId();
  if (id < 1 || id > kPlanets) {
    unkept.figures = ComputePlanetFigures(planet, scanned);
    return unkept.figures;
  }
  std::uint16_t& slot = slots[static_cast<std::size_t>(id)];
  if (slot == 0) {
    if (kept.capacity() == 0) kept.reserve(kPlanets);
    kept.push_back({planet, scanned, ComputePlanetFigures(planet, scanned)});
    slot = static_cast<std::uint16_t>(kept.size());
    return kept.back().figures;
  }
  KeptFigures& entry = kept[slot - 1U];
  if (entry.scanned != scanned || entry.record.bytes != planet.bytes) {
    entry.record = planet;
    entry.scanned = scanned;
    entry.figures = ComputePlanetFigures(planet, scanned);
  }
  return entry.figures;
}
