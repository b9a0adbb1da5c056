// The three analysis passes, the scores and the page on arbitrary tables,
// then the whole report to the screen. Input: the current player (a signed
// byte), then chunks until the input ends: a tag byte, a 16-bit index and
// the record's bytes. Tags (modulo 9): 0 planet, 1 starbase, 2 ship, 3 hull,
// 4 beam, 5 torpedo, 6 engine (the index modulo the table's size picks the
// entry), 7 the true hull table, 8 the general record.
#include <cstddef>
#include <cstdint>

#include "analysis/analysis_page.h"
#include "analysis/analysis_report.h"
#include "analysis/analysis_totals.h"
#include "analysis/report_io.h"
#include "fuzz_input.h"
#include "gamedata/game.h"
#include "platform/fake/fake_platform.h"
#include "platform/text_stream.h"

namespace {

// Entry 1..N of `table` (entry 0 is unused) chosen by `index`.
template <typename Entry, std::size_t N>
Entry& Pick(std::array<Entry, N>& table, std::uint16_t index) {
  return table[1 + index % (N - 1)];
}

template <typename Record, std::size_t N>
void TakeRecord(FuzzInput& input, std::array<std::optional<Record>, N>& table, std::uint16_t index) {
  Record record;
  TakeBytes(input, record.bytes);
  Pick(table, index) = record;
}

void TakeChunk(FuzzInput& input, Game& game) {
  std::uint8_t tag = TakeByte(input) % 9;
  std::uint16_t index = TakeU16(input);
  switch (tag) {
    case 0: TakeRecord(input, game.planetTable, index); break;
    case 1: TakeRecord(input, game.baseTable, index); break;
    case 2: TakeRecord(input, game.shipTable, index); break;
    case 3: TakeBytes(input, Pick(game.hullSpecs, index).bytes); break;
    case 4: TakeBytes(input, Pick(game.beamSpecs, index).bytes); break;
    case 5: TakeBytes(input, Pick(game.torpSpecs, index).bytes); break;
    case 6: TakeBytes(input, Pick(game.engineSpecs, index).bytes); break;
    case 7: TakeBytes(input, game.trueHulls.bytes); break;
    default: TakeBytes(input, game.genData.bytes); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Game game;
  game = Game{};
  FuzzInput input{data, size};
  int playerByte = TakeByte(input);
  game.currentPlayer = playerByte < 128 ? playerByte : playerByte - 256;  // a signed byte
  while (!AtEnd(input)) TakeChunk(input, game);

  ResetPlatform();
  AnalysisTotals totals = ComputeAnalysisTotals(game);
  ReportIo io;
  TextStream page;
  OpenMemoryStream(page);
  WriteAnalysis(io, page, game.genData.turnNumber(), totals);
  Close(page);

  // The whole report on the screen: "S", then a key to leave the page.
  Fake().keys = Keys("S ");
  AnalysisReport(game);
  return 0;
}
