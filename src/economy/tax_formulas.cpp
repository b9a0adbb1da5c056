#include "economy/tax_formulas.h"

#include <cmath>
#include <cstdlib>

#include "economy/constants.h"
#include "economy/extended.h"
#include "economy/numeric_rules.h"
#include "economy/real6.h"
#include "economy/wrapping_integers.h"
#include "gamedata/player_layouts.h"

// Every figure is built one operation per statement, in the game's order, so
// that each step rounds exactly where the game's arithmetic rounds.

namespace {
// Mines and factories added as the game's 16-bit word.
Extended Industry(const PlanetRecord& planet) { return Low16(planet.mines() + planet.factories()); }

// |tc - 50| formed in 16-bit words: the difference and its magnitude.
Extended TemperatureDistance(const PlanetRecord& planet) {
  std::int16_t difference = Low16(planet.temperatureCode() - 50);
  return Low16(std::abs(int{difference}));
}

// sqrt(clans / 10000): the population term of both races.
Extended PopulationTerm(std::int32_t clans) {
  Extended tenThousands = Extended(clans) / 10000;
  return Sqrt(tenThousands);
}

// The largest tax t with base - factor * t >= -0.99: RoundHalfEven((h + 0.99)
// / factor - 0.5).
std::int16_t SafeTax(Real6 h, Extended factor) {
  Extended q = h + kHappinessMargin;
  q = q / factor;
  q = q - Extended{0.5};
  return Low16(RoundHalfEven(q));
}
}  // namespace

std::int16_t SafeNativeTax(const PlanetRecord& planet) {
  Extended x = Extended(planet.nativeGovernment()) / 2;
  x = x + 5;
  x = x - PopulationTerm(planet.nativeClans());
  x = x - Extended(planet.mines()) / 200;
  x = x - Extended(planet.factories()) / 200;
  Real6 h = RoundToReal6(x);
  if (planet.nativesAre(NativeRace::Avian)) h = RoundToReal6(h + 10);
  // Race 5 ("Amor.") pays nothing safely, whatever its planet.
  if (planet.nativesAre(NativeRace::Amor)) h = Extended{-0.5};
  return SafeTax(h, kNativeTaxFactor);
}

std::int16_t NativeHappinessChange(const PlanetRecord& planet) {
  Extended x = Extended(planet.nativeGovernment()) / 2;
  x = x + 5;
  x = x - PopulationTerm(planet.nativeClans());
  x = x - Industry(planet) / 200;
  x = x - Extended(planet.nativeTax()) * kNativeTaxFactor;
  Real6 h = RoundToReal6(x);
  std::int32_t change = TruncTowardZero(h);
  if (planet.nativesAre(NativeRace::Avian)) change = Low32(std::int64_t{change} + 10);
  return Low16(change);
}

std::int16_t SafeColonistTax(const PlanetRecord& planet) {
  Extended x = 10;
  x = x - PopulationTerm(planet.colonistClans());
  x = x - Industry(planet) / 300;
  x = x - TemperatureDistance(planet) / 33;
  return SafeTax(RoundToReal6(x), kColonistTaxFactor);
}

std::int16_t ColonistHappinessChange(const PlanetRecord& planet) {
  Extended x = 10;
  x = x - PopulationTerm(planet.colonistClans());
  x = x - Industry(planet) / 300;
  x = x - Extended(planet.colonistTax()) * kColonistTaxFactor;
  x = x - TemperatureDistance(planet) / 33;
  return Low16(TruncTowardZero(RoundToReal6(x)));
}
