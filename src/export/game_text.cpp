/*
 * Converts the game's bytes to UTF-8 one by one, with or without the filler at the end.
 */
#include "export/game_text.h"

#include "terminal/cp437.h"

std::string GameTextUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char byte : bytes) text += Utf8Of(Cp437Glyph(static_cast<unsigned char>(byte)));
  return text;
}

std::string GameNameUtf8(std::string_view bytes) {
  // The length 2 is given because the literal would otherwise end at its zero byte.
  std::size_t end = bytes.find_last_not_of(std::string_view(" \0", 2));
  return GameTextUtf8(bytes.substr(0, end == std::string_view::npos ? 0 : end + 1));
}
