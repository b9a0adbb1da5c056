#pragma once
// The two heading lines of the fleet reports, built from their columns so
// that every caption stands over its column.

#include <initializer_list>
#include <string>
#include <string_view>

struct Game;

struct Caption {
  std::string_view text;
  int end;  // the column after its last character (1-based: the caption's last column)
};

// "turn :" and the turn number in width 4, then each caption ending at its
// column.
std::string TurnHeading(const Game& game, std::initializer_list<Caption> captions);

struct ColumnName {
  std::string_view text;
  int width;  // right-aligned in `width`; a negative width aligns left in -width
};

std::string ColumnHeading(std::initializer_list<ColumnName> columns);
