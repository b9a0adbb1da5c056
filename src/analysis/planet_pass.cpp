#include "analysis/planet_pass.h"

#include <algorithm>

#include "analysis/analysis_totals.h"
#include "analysis/part_values.h"
#include "economy/constants.h"
#include "economy/extended.h"
#include "economy/numeric_rules.h"
#include "economy/real6.h"
#include "economy/tax_formulas.h"
#include "economy/wrapping_integers.h"
#include "gamedata/game.h"

// Each figure is built one operation per statement, in the game's order, so
// that every step rounds where the game's arithmetic rounds.

namespace {

constexpr int kPlayerTaxDoubling = 1;
constexpr int kPlayerMiningDoubling = 2;

// What the natives would pay at their safe tax, uncapped by the colonists.
// RoundHalfEven(P / 5000) is a whole number far inside Real6 precision, so the
// held value is kept as an integer.
std::int32_t NativeQuality(const PlanetRecord& p) {
  std::int32_t product = WrapMul(WrapMul(SafeNativeTax(p), p.nativeClans()), p.nativeGovernment());
  Extended quotient = Extended(product) / 5000;
  std::int32_t q = RoundHalfEven(quotient);
  if (p.nativesAre(NativeRace::Ins)) q = WrapMul(2, q);
  if (p.nativesAre(NativeRace::Bov)) q = WrapAdd(q, p.nativeClans() / 100);
  return q;
}

bool IsColonized(const PlanetRecord& p, std::int32_t quality) {
  // Five and four points per mine and factory: 16-bit counts, no overflow.
  std::int32_t industry = 5 * p.mines() + 4 * p.factories();
  return (p.colonistClans() >= 100 && industry > 300) || (p.colonistClans() >= 300 && quality > 300);
}

std::int32_t NativeTaxIncome(const PlanetRecord& p, int player) {
  Extended yield = Extended(p.nativeClans()) * kNativeIncomeFactor;
  yield = yield * p.nativeTax();
  yield = yield * p.nativeGovernment();
  std::int32_t t = RoundHalfEven(yield);
  if (p.nativesAre(NativeRace::Ins)) t = WrapMul(2, t);
  t = std::min(t, p.colonistClans());
  if (p.nativeTax() < 0) t = 0;
  // The doubling comes after the cap by the colonists.
  if (player == kPlayerTaxDoubling) t = WrapMul(2, t);
  return t;
}

std::int32_t ColonistTaxIncome(const PlanetRecord& p, int player) {
  Extended yield = Extended(p.colonistClans()) * kColonistIncomeFactor;
  yield = yield * p.colonistTax();
  std::int32_t c = RoundHalfEven(yield);
  if (p.colonistTax() < 0) c = 0;
  if (player == kPlayerTaxDoubling) c = WrapMul(2, c);
  return c;
}

// The mines' yield of mineral k this turn, never more than its ground holds.
std::int32_t MiningProduction(const PlanetRecord& p, int k, int player) {
  Extended perMine = Extended(p.density(k)) / 100;
  Real6 x = RoundToReal6(perMine * p.mines());
  if (player == kPlayerMiningDoubling) x = RoundToReal6(2 * x);
  // Keyed on the race, as every other native rule of the report is, not on a
  // native clan count of 3.
  if (p.nativesAre(NativeRace::Rept)) x = RoundToReal6(2 * x);
  if (x > p.ground(k)) x = p.ground(k);
  return RoundHalfEven(x);
}

void AccumulatePlanet(const PlanetRecord& p, int player, AnalysisTotals& totals) {
  AddTo(totals.planetCount, 1);
  // A starbase under construction is valued as a finished one.
  if (p.buildBaseFlag() != 0) AddTo(totals.baseScore, kStarbaseValue);

  std::int32_t quality = 0;
  if (p.nativeClans() != 0) {
    AddTo(totals.nativePlanetCount, 1);
    quality = NativeQuality(p);
    AddTo(totals.nativeQuality, quality);
  }
  if (IsColonized(p, quality)) AddTo(totals.colonizedCount, 1);

  if (p.nativeClans() > 0 && p.nativeTax() != 0) AddTo(totals.income, NativeTaxIncome(p, player));
  if (p.nativesAre(NativeRace::Bov) && p.nativeClans() > 0)
    AddTo(totals.income, std::min(p.nativeClans() / 100, p.colonistClans()));
  if (p.colonistTax() != 0) AddTo(totals.income, ColonistTaxIncome(p, player));

  AddTo(totals.planetScore, 5 * p.mines() + 4 * p.factories() + 11 * p.defensePosts());

  AddTo(totals.mines, p.mines());
  AddTo(totals.factories, p.factories());
  AddTo(totals.defensePosts, p.defensePosts());
  AddTo(totals.colonistClans, p.colonistClans());
  AddTo(totals.supplies, p.supplies());
  AddTo(totals.megacredits, p.megacredits());

  for (int k = kFuel; k <= kMolybdenum; ++k) {
    const auto i = static_cast<std::size_t>(k);
    AddTo(totals.production[i], MiningProduction(p, k, player));
    AddTo(totals.mined[i], p.mined(k));
    AddTo(totals.ground[i], p.ground(k));
    if (p.ground(k) > 1000) {
      AddTo(totals.richPlanetCount[i], 1);
      AddTo(totals.densitySum[i], p.density(k));
    }
  }
}

}  // namespace

void AccumulatePlanets(const Game& game, AnalysisTotals& totals) {
  for (int id = 1; id <= kPlanets; ++id) {
    const auto& entry = game.planetTable[static_cast<std::size_t>(id)];
    if (entry && entry->owner() == game.currentPlayer) AccumulatePlanet(*entry, game.currentPlayer, totals);
  }
}
