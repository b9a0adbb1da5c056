#pragma once
// Columns that several listing layouts share.

#include <string>
#include <string_view>

struct Game;
struct PlanetRecord;

// " B " when a starbase is loaded for the planet's planetId, else three blanks.
std::string BaseMarker(const Game& game, const PlanetRecord& planet);

// The first `length` stored bytes of the name of planet `planetId` (names are
// 15 bytes, blanks and filler included, never trimmed).
std::string_view PlanetNamePrefix(const Game& game, int planetId, int length);

// The first `length` characters of `text` (all of it when shorter).
std::string_view Prefix(std::string_view text, int length);

// 100 - temperatureCode in width 3.
std::string TemperatureField(const PlanetRecord& planet);

// The three characters of the friendly code in width 4.
std::string FriendlyCodeField(const PlanetRecord& planet);

// Mined fuel, tritanium, duranium and molybdenum, each in `width`.
std::string MineralsMinedFields(const PlanetRecord& planet, int width);

// For each mineral: the amount in the ground in width 5, then "(", its
// density in width 2, ")".
std::string MineralsInGroundFields(const PlanetRecord& planet);
