#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/fleet_pass.h"
#include "fleet/fleet_reports.h"
#include "fleet/sheet_headings.h"
#include "gamedata/game.h"
#include "output/field_format.h"

// Columns: the planet's id 3, owner 3, a blank and the planet's name as the
// listings cut it (13), defense 4, the four technology levels 3 each,
// fighters 4, the stored engines, hulls, beams, launchers and torpedoes 5
// each; own bases end with the base's value 7 and that of its stored parts 7:
// 79 characters.

namespace {

constexpr int kNameShown = 13;

struct Stored {
  std::int64_t engines = 0, hulls = 0, beams = 0, launchers = 0, torpedoes = 0;
};

Stored StoredOf(const BaseRecord& base) {
  Stored stored;
  for (int e = 1; e <= kEngineTypes; ++e) stored.engines += base.storedEngines(e);
  for (int k = 1; k <= kHullSlots; ++k) stored.hulls += base.storedHulls(k);
  for (int t = 1; t <= kBeamTypes; ++t) stored.beams += base.storedBeams(t);
  for (int t = 1; t <= kTorpedoTypes; ++t) {
    stored.launchers += base.storedLaunchers(t);
    stored.torpedoes += base.storedTorpedoes(t);
  }
  return stored;
}

void AppendStored(LineBuffer& line, const Stored& stored) {
  AppendInt(line, stored.engines, 5);
  AppendInt(line, stored.hulls, 5);
  AppendInt(line, stored.beams, 5);
  AppendInt(line, stored.launchers, 5);
  AppendInt(line, stored.torpedoes, 5);
}

std::string_view NameShown(const Game& game, int planetId) {
  if (planetId < 1 || planetId > kPlanets) return {};
  const PlanetName& name = game.planetNames[static_cast<std::size_t>(planetId)];
  return std::string_view(name.data(), kNameShown);
}

std::string BaseRow(const Game& game, const BaseRecord& base, bool own) {
  LineBuffer line;
  AppendInt(line, base.planetId(), 3);
  AppendInt(line, base.owner(), 3);
  Append(line, ' ');
  std::string_view name = NameShown(game, base.planetId());
  Append(line, name);
  Append(line, std::string(static_cast<std::size_t>(kNameShown) - name.size(), ' '));
  AppendInt(line, base.baseDefense(), 4);
  for (int i = 1; i <= 4; ++i) AppendInt(line, base.techLevel(i), 3);
  AppendInt(line, base.baseFighters(), 4);
  AppendStored(line, StoredOf(base));
  if (own) {
    AppendInt(line, StarbaseValue(base), 7);
    AppendInt(line, StoredPartsValue(game, base), 7);
  }
  return std::string(Text(line));
}

}  // namespace

FleetSheet BasesSheet(const Game& game) {
  FleetSheet sheet;
  sheet.headings[0] = TurnHeading(game, {{"technology", 36}, {"stored parts", 65}, {"value of", 79}});
  sheet.headings[1] = ColumnHeading({{"ID", 3},
                                     {"Pl", 3},
                                     {" Name", -14},
                                     {"def", 4},
                                     {"t1", 3},
                                     {"t2", 3},
                                     {"t3", 3},
                                     {"t4", 3},
                                     {"ftr", 4},
                                     {"eng", 5},
                                     {"hull", 5},
                                     {"beam", 5},
                                     {"laun", 5},
                                     {"torp", 5},
                                     {"base", 7},
                                     {"parts", 7}});
  Stored total;
  std::int64_t fighters = 0;
  std::int64_t value = 0;
  std::int64_t partsValue = 0;
  int count = 0;
  for (const auto& entry : game.baseTable) {
    if (!entry) continue;
    if (entry->owner() != game.currentPlayer) {
      sheet.foreignRows.push_back(BaseRow(game, *entry, false));
      continue;
    }
    sheet.ownRows.push_back(BaseRow(game, *entry, true));
    Stored stored = StoredOf(*entry);
    total.engines += stored.engines;
    total.hulls += stored.hulls;
    total.beams += stored.beams;
    total.launchers += stored.launchers;
    total.torpedoes += stored.torpedoes;
    fighters += entry->baseFighters();
    value += StarbaseValue(*entry);
    partsValue += StoredPartsValue(game, *entry);
    ++count;
  }
  LineBuffer line;
  std::string label = "    total of " + std::to_string(count) + (count == 1 ? " own base" : " own bases");
  Append(line, label);
  if (label.size() < 36) Append(line, std::string(36 - label.size(), ' '));
  AppendInt(line, fighters, 4);
  AppendStored(line, total);
  AppendInt(line, value, 7);
  AppendInt(line, partsValue, 7);
  sheet.totals = std::string(Text(line));
  sheet.foreignCaption = "Foreign bases :";
  return sheet;
}
