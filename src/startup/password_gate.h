#pragma once
// The password gate and the masking of planets the player does not own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "gamedata/player_password.h"

struct Game;

// At most this many characters of an entry count: the prompt keeps no more.
constexpr std::size_t kPasswordEntryLength = 30;

// The player's derived password, from the password bytes of genN.dat; nothing
// when the file cannot be read or is too short.
std::optional<std::array<std::uint8_t, 10>> StoredPassword(int player);

// Reads genN.dat's password bytes and, unless the player has none, asks for
// the password with nothing of it shown. True when the player may see the data.
bool CheckPassword(int player);

// Whether the command line's first argument is exactly the switch word that
// hides other players' planets.
bool IsMaskSwitch(const std::string& argument);

// With the switch word given (`game.maskSwitch`), blanks the private fields
// of every loaded planet that `player` does not own.
void MaskForeignPlanets(Game& game, int player);
