#pragma once
// The password the game keeps in genN.dat, and what opens it: the rule of
// the password gate, the same for a turn read now and a turn kept in the
// history.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The 10 password bytes the game derives from the 20 stored bytes b1..b20:
// p[i] = (b[i] - b[21-i] + 32) mod 256.
std::array<std::uint8_t, 10> DerivePassword(const std::uint8_t* storedBytes);

// Whether `entry` opens a player whose derived password is `password`.
bool PasswordMatches(const std::array<std::uint8_t, 10>& password, const std::string& entry);

// Whether the derived password is the game's mark of a player without one.
bool HasNoPassword(const std::array<std::uint8_t, 10>& password);

// The derived password from the password bytes of the genN.dat `fileName`;
// nothing when the file cannot be read or is too short for them.
std::optional<std::array<std::uint8_t, 10>> PasswordOfGenFile(const std::string& fileName);
