#include "fleet/sheet_headings.h"

#include "gamedata/game.h"
#include "output/field_format.h"

std::string TurnHeading(const Game& game, std::initializer_list<Caption> captions) {
  std::string line = "turn :" + IntField(game.genData.turnNumber(), 4);
  for (const Caption& caption : captions) {
    const auto start = static_cast<std::size_t>(caption.end) - caption.text.size();
    line += std::string(start > line.size() ? start - line.size() : 1, ' ');
    line += caption.text;
  }
  return line;
}

std::string ColumnHeading(std::initializer_list<ColumnName> columns) {
  std::string line;
  for (const ColumnName& column : columns) {
    if (column.width >= 0) {
      line += TextField(column.text, column.width);
    } else {
      const auto width = static_cast<std::size_t>(-column.width);
      line += column.text;
      if (column.text.size() < width) line += std::string(width - column.text.size(), ' ');
    }
  }
  return line;
}
