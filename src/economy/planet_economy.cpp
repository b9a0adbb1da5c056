#include "economy/planet_economy.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "economy/climate_sines.h"
#include "economy/constants.h"
#include "economy/extended.h"
#include "economy/numeric_rules.h"
#include "economy/tax_formulas.h"
#include "economy/wrapping_integers.h"
#include "gamedata/player_layouts.h"

// One operation per statement, in the game's order (see tax_formulas.cpp).

namespace {
constexpr int kColonistLimitPerClimate = 100000;
constexpr int kNativeLimitPerClimate = 156000;
constexpr int kHappyEnoughToGrow = 70;

// RoundToReal6(climateFactor * base * (1 / (tax / 5 + 1))).
Real6 GrowthAtTax(const PlanetRecord& planet, int base, std::int16_t tax) {
  // At code 50 with base 5 and tax 10 this gives 5 * (1 / (10 / 5 + 1)) = 1.6667. The reciprocal
  // is taken first and then multiplied; dividing the climate directly could round differently in
  // the last bits.
  Extended climate = ClimateFactor(planet) * base;
  Extended taxShare = Extended(tax) / 5;
  taxShare = taxShare + 1;
  if (taxShare == 0) return 0;  // a tax of -5 %, which the game never stores
  taxShare = 1 / taxShare;
  return RoundToReal6(climate * taxShare);
}

// Whether `clans` grown by `growth` percent would pass the climate's limit
// (reaching it exactly still grows).
bool WouldPassLimit(const PlanetRecord& planet, int limitPerClimate, std::int32_t clans, Real6 growth) {
  Extended limit = ClimateFactor(planet) * limitPerClimate;
  Extended grown = growth / 100;
  grown = grown + 1;
  grown = Extended(clans) * grown;
  return limit < grown;
}

// RoundHalfEven(tax * clans * government / 5000), products in 32 bits.
std::int16_t NativeTaxYield(std::int16_t tax, const PlanetRecord& planet) {
  // Widening to 64 bits before multiplying keeps signed overflow out of the product, which Low32
  // then cuts down. Tax 5, 20000 clans and government 6 give 600000 / 5000 = 120.
  std::int32_t product = Low32(std::int64_t{tax} * planet.nativeClans());
  product = Low32(std::int64_t{product} * planet.nativeGovernment());
  return Low16(RoundHalfEven(Extended(product) / 5000));
}

// RoundHalfEven(sqrt(C - base) + base) once C reaches base, else C.
std::int16_t RunnableBy(const PlanetRecord& planet, int base) {
  std::int32_t clans = planet.colonistClans();
  if (clans < base) return Low16(clans);
  // The early return leaves clans >= base, so the root never sees a negative number. 5432 clans
  // with base 200 give sqrt(5232) + 200 = 272.33, hence 272.
  Extended root = Sqrt(Extended(Low32(std::int64_t{clans} - base)));
  return Low16(RoundHalfEven(root + base));
}

}  // namespace

Real6 ClimateSineOfCode(int temperatureCode) {
  Extended angle = Extended(temperatureCode) * kPi;
  angle = angle / 100;
#if defined(STARLEDGER_SOFT_EXTENDED)
  return RoundToReal6(Sine(angle));
#else
  // The software sine, held as Real6, is the C library's at every
  // temperature code (soft_extended_x87_test.cpp); calling sinl would link
  // the maths library into the program (docs/performance.md).
  SoftExtended held = RoundToReal6(Sine(SoftExtended::FromBits(BitsOf(angle))));
  return LongDoubleFromBits(held.bits);
#endif
}

Real6 ClimateFactor(const PlanetRecord& planet) {
  // An economy row asks for it up to four times and the sine is dear: the
  // codes the game stores are kept in a table (docs/performance.md).
  int code = planet.temperatureCode();
  if (code < 0 || code > 100) return ClimateSineOfCode(code);
  return kClimateSines[static_cast<std::size_t>(code)];
}

std::int32_t MaxColonistClans(const PlanetRecord& planet) {
  return RoundHalfEven(ClimateFactor(planet) * kColonistLimitPerClimate);
}

std::int32_t MaxNativeClans(const PlanetRecord& planet) {
  return RoundHalfEven(ClimateFactor(planet) * kNativeLimitPerClimate);
}

Real6 ColonistGrowth(const PlanetRecord& planet, bool scanned) {
  Real6 growth = GrowthAtTax(planet, 5, planet.colonistTax());
  // A distance of at most 34 from code 50 admits codes 16 to 84. The growth is computed before
  // these tests because the limit test needs it.
  if (std::abs(50 - planet.temperatureCode()) > 34 || planet.colonistHappiness() < kHappyEnoughToGrow ||
      WouldPassLimit(planet, kColonistLimitPerClimate, planet.colonistClans(), growth) || scanned)
    return 0;
  return growth;
}

// Temperature does not stop natives outright, as it does colonists; it acts only through the
// climate factor in the growth and the limit.
Real6 NativeGrowth(const PlanetRecord& planet, bool scanned) {
  Real6 growth = GrowthAtTax(planet, 4, planet.nativeTax());
  if (planet.nativeHappiness() < kHappyEnoughToGrow ||
      WouldPassLimit(planet, kNativeLimitPerClimate, planet.nativeClans(), growth) || scanned)
    return 0;
  return growth;
}

std::int32_t ColonistIncome(const PlanetRecord& planet) {
  std::int32_t product = Low32(std::int64_t{planet.colonistClans()} * planet.colonistTax());
  return RoundHalfEven(Extended(product) / 1000);
}

std::int16_t NativeIncome(const PlanetRecord& planet) {
  std::int16_t income = NativeTaxYield(planet.nativeTax(), planet);
  // The cap comes before the doubling, so race 6 can pay up to twice the colonist clans: 900
  // capped at 100 clans becomes 200.
  if (income > planet.colonistClans()) income = Low16(planet.colonistClans());
  if (planet.nativesAre(NativeRace::Ins)) income = Low16(std::int64_t{2} * income);
  return income;
}

std::int16_t NativeSafeIncome(const PlanetRecord& planet) {
  return NativeSafeIncome(planet, SafeNativeTax(planet));
}

std::int16_t NativeSafeIncome(const PlanetRecord& planet, std::int16_t safeNativeTax) {
  std::int16_t income = NativeTaxYield(safeNativeTax, planet);
  if (planet.nativesAre(NativeRace::Ins)) income = Low16(std::int64_t{2} * income);
  if (planet.nativesAre(NativeRace::Bov)) {
    Extended supplyValue = Extended(planet.nativeClans()) / 100;
    if (supplyValue > Extended(income)) income = Low16(RoundHalfEven(supplyValue));
  }
  return income;
}

std::int16_t MaxMines(const PlanetRecord& planet) { return RunnableBy(planet, 200); }
std::int16_t MaxFactories(const PlanetRecord& planet) { return RunnableBy(planet, 100); }
