#include "listings/planet_figures.h"

#include <array>
#include <cstddef>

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
  bool kept = false;
  PlanetFigures figures;
};
}  // namespace

const PlanetFigures& FiguresOf(const PlanetRecord& planet, bool scanned) {
  // By planet id; a record with an id outside 1..kPlanets, which no listing
  // shows, is worked out each time.
  static std::array<KeptFigures, kPlanets + 1> kept;
  static KeptFigures unkept;
  int id = planet.planetId();
  KeptFigures& entry = id >= 1 && id <= kPlanets ? kept[static_cast<std::size_t>(id)] : unkept;
  if (!entry.kept || entry.scanned != scanned || entry.record.bytes != planet.bytes) {
    entry.record = planet;
    entry.scanned = scanned;
    entry.figures = ComputePlanetFigures(planet, scanned);
    entry.kept = &entry != &unkept;
  }
  return entry.figures;
}
