/*
 * Decides at the console whether a player's data may be shown, and blanks other owners' private
 * fields when the mask switch is on. The masking works on planets already in the table, so it has
 * to run after the player's files are loaded.
 */
#include "startup/password_gate.h"

#include <cstring>
#include <string>

#include "gamedata/file_names.h"
#include "gamedata/game.h"
#include "platform/console.h"
#include "platform/game_files.h"
#include "platform/io_result.h"
#include "platform/text_stream.h"

namespace {
constexpr char kMaskSwitch[] = "zephyr";
}  // namespace

std::optional<std::array<std::uint8_t, 10>> StoredPassword(int player) {
  return PasswordOfGenFile(PlayerFileName(PlayerFile::General, player));
}

bool CheckPassword(int player) {
  auto password = StoredPassword(player);
  if (!password) {
    WriteLine(Console(), "Data file not found !");
    return false;
  }
  // Console failures here make the check fail; they do not end the program.
  WriteLine(Console());
  if (HasNoPassword(*password)) return TakeIoResult() == 0;
  Write(Console(), "Please enter the password :");
  std::string entry = ReadPassword(kPasswordEntryLength);
  NormalAttribute();
  bool matches = PasswordMatches(*password, entry);
  // The I/O result is taken first, so a pending error is cleared even when the password is wrong.
  return TakeIoResult() == 0 && matches;
}

bool IsMaskSwitch(const std::string& argument) { return argument == kMaskSwitch; }

void MaskForeignPlanets(Game& game, int player) {
  if (!game.maskSwitch) return;
  for (auto& entry : game.planetTable) {
    // Slots may be empty. An unowned planet has owner 0, which is no player's number, so it is
    // masked too.
    if (!entry || entry->owner() == player) continue;
    PlanetRecord& planet = *entry;
    planet.set_friendlyCode("   ");
    planet.set_mines(0);
    planet.set_factories(0);
    planet.set_defensePosts(0);
    planet.set_colonistClans(0);
    planet.set_supplies(0);
    planet.set_megacredits(0);
    planet.set_colonistTax(0);
    planet.set_nativeTax(0);
    planet.set_colonistHappiness(0);
    planet.set_nativeHappiness(0);
  }
}
