// The header and the row of every layout (and of layouts outside 1..6) for
// one arbitrary planet record. Input: a flags byte (bit 0: the scanned
// section, bit 1: a starbase at the record's own planetId, bit 2: a starbase
// at the table index), the table index (16 bits, taken modulo 502 so that 0
// and 501 come up), the turn number (16 bits), the planet's 15 name bytes,
// the 85 record bytes, then the 156 bytes of the base record.
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "gamedata/game.h"
#include "listings/listing_header.h"
#include "listings/listing_row.h"
#include "platform/fake/fake_platform.h"
#include "platform/text_stream.h"

namespace {
bool InTable(int id) { return id >= 1 && id <= kPlanets; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input{data, size};
  std::uint8_t flags = TakeByte(input);
  int planetId = TakeU16(input) % (kPlanets + 2);
  std::uint16_t turnNumber = TakeU16(input);

  static Game game;
  for (auto& entry : game.planetTable) entry.reset();
  for (auto& entry : game.baseTable) entry.reset();
  game.genData.set_turnNumber(static_cast<std::int16_t>(turnNumber));

  PlanetName name{};
  TakeChars(input, name);
  PlanetRecord planet;
  TakeBytes(input, planet.bytes);
  BaseRecord base;
  TakeBytes(input, base.bytes);
  if (InTable(planetId)) {
    game.planetNames[static_cast<std::size_t>(planetId)] = name;
    game.planetTable[static_cast<std::size_t>(planetId)] = planet;
    if (flags & 4) game.baseTable[static_cast<std::size_t>(planetId)] = base;
  }
  if ((flags & 2) && InTable(planet.planetId()))
    game.baseTable[static_cast<std::size_t>(planet.planetId())] = base;

  ResetPlatform();
  bool scanned = flags & 1;
  for (int number = 0; number <= 7; ++number) {
    const auto layout = static_cast<Layout>(number);
    TextStream sink;
    OpenMemoryStream(sink);
    WriteListingHeader(sink, game, layout);
    WriteListingRow(sink, game, layout, planetId, scanned);
    Close(sink);
  }
  return 0;
}
