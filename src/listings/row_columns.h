#pragma once
// Columns that several listing layouts share, each written onto the end of
// the row being built.

#include <string_view>

struct Game;
struct LineBuffer;
struct PlanetFigures;
struct PlanetRecord;

// " B " when a starbase is loaded for the planet's planetId, else three blanks.
void AppendBaseMarker(LineBuffer& line, const Game& game, const PlanetRecord& planet);

// The first `length` stored bytes of the name of planet `planetId` (names are
// 15 bytes, blanks and filler included, never trimmed).
std::string_view PlanetNamePrefix(const Game& game, int planetId, int length);

// The first `length` characters of `text` (all of it when shorter).
std::string_view Prefix(std::string_view text, int length);

// The temperature as shown (100 - temperatureCode) in width 3.
void AppendTemperature(LineBuffer& line, const PlanetFigures& figures);

// The three characters of the friendly code in width 4.
void AppendFriendlyCode(LineBuffer& line, const PlanetRecord& planet);

// Mined fuel, tritanium, duranium and molybdenum, each in `width`.
void AppendMineralsMined(LineBuffer& line, const PlanetRecord& planet, int width);

// For each mineral: the amount in the ground in width 5, then "(", its
// density in width 2, ")".
void AppendMineralsInGround(LineBuffer& line, const PlanetRecord& planet);
