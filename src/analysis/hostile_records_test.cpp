// The passes and the page take whatever bytes the player files hold. Records
// filled with extreme values must give some page, never undefined behaviour
// or a read outside a table (run under the sanitizer build to see either).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "analysis/analysis_page.h"
#include "analysis/analysis_report.h"
#include "analysis/analysis_totals.h"
#include "analysis/derived_scores.h"
#include "analysis/fleet_pass.h"
#include "analysis/planet_pass.h"
#include "analysis/report_io.h"
#include "gamedata/game.h"
#include "platform/fake/fake_platform.h"
#include "platform/text_stream.h"

namespace {

constexpr int kPlayer = 7;

// A byte source: one value everywhere, or a fixed pseudo-random sequence when
// `fill` is 0.
struct ByteSource {
  std::uint8_t fill;
  std::uint32_t state = 12345;
  std::uint8_t Next() {
    if (fill != 0) return fill;
    state = state * 1103515245u + 12345u;
    return static_cast<std::uint8_t>(state >> 16);
  }
};

template <typename Record>
void Fill(Record& record, ByteSource& source) {
  for (auto& byte : record.bytes) byte = source.Next();
}

std::unique_ptr<Game> HostileGame(std::uint8_t fill) {
  ByteSource source{fill};
  auto game = std::make_unique<Game>();
  game->currentPlayer = kPlayer;
  for (auto& spec : game->hullSpecs) Fill(spec, source);
  for (auto& spec : game->engineSpecs) Fill(spec, source);
  for (auto& spec : game->beamSpecs) Fill(spec, source);
  for (auto& spec : game->torpSpecs) Fill(spec, source);
  Fill(game->trueHulls, source);
  for (int id = 1; id <= kPlanets; ++id) {
    PlanetRecord planet;
    Fill(planet, source);
    planet.set_owner(kPlayer);
    game->planetTable[static_cast<std::size_t>(id)] = planet;
    ShipRecord ship;
    Fill(ship, source);
    ship.set_owner(kPlayer);
    game->shipTable[static_cast<std::size_t>(id)] = ship;
    BaseRecord base;
    Fill(base, source);
    base.set_owner(kPlayer);
    game->baseTable[static_cast<std::size_t>(id)] = base;
  }
  Fill(game->genData, source);
  return game;
}

TEST(HostileRecords, PassesAndPageStayDefined) {
  for (std::uint8_t fill : {0x7F, 0x80, 0xFF, 0x00}) {
    ResetPlatform();
    auto game = HostileGame(fill);
    AnalysisTotals totals = ComputeAnalysisTotals(*game);
    TextStream memory;
    OpenMemoryStream(memory);
    ReportIo io;
    WriteAnalysis(io, memory, game->genData.turnNumber(), totals);
    EXPECT_EQ(totals.planetCount, 500) << int{fill};
    EXPECT_EQ(totals.baseCount, 500) << int{fill};
    EXPECT_EQ(totals.warshipCount + totals.freighterCount, 500) << int{fill};
    EXPECT_FALSE(io.failed);
    EXPECT_EQ(std::count(memory.buffer.begin(), memory.buffer.end(), '\n'), 18) << int{fill};
  }
}

}  // namespace
