/*
 * Builds a table of what each of the 256 bytes shows as, and passes text through it. ShowGameText
 * looks up every byte except a final CR LF, ShowProgramText only those from 0x80 up and only where
 * `typedIsCp437` is set.
 */
#include "terminal/terminal_text.h"

#include <cctype>

#include "terminal/cp437.h"

TerminalText Utf8TerminalText() {
  TerminalText terminal;
  terminal.typedIsCp437 = true;
  for (int byte = 0; byte < 256; ++byte)
    terminal.shown[static_cast<std::size_t>(byte)] = Utf8Of(Cp437Glyph(static_cast<unsigned char>(byte)));
  return terminal;
}

TerminalText ByteTerminalText() {
  TerminalText terminal;
  for (int byte = 0; byte < 256; ++byte) {
    char32_t glyph = Cp437Glyph(static_cast<unsigned char>(byte));
    // Tests the glyph, not the byte: 0x1B has an arrow as its glyph, so it becomes "?".
    terminal.shown[static_cast<std::size_t>(byte)] =
        glyph >= 0x20 && glyph < 0x7F ? std::string(1, static_cast<char>(glyph)) : "?";
  }
  return terminal;
}

std::string ShowProgramText(const TerminalText& terminal, std::string_view text) {
  if (!terminal.typedIsCp437) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Plain char may be signed, and 0x82 would then be a negative index.
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80)
      out.push_back(c);
    else
      out.append(terminal.shown[byte]);
  }
  return out;
}

bool TakeLineEnd(std::string_view& text) {
  // The size is checked first, as size() - 2 would wrap round on a shorter text.
  bool lineEnd = text.size() >= 2 && text.substr(text.size() - 2) == "\r\n";
  if (lineEnd) text.remove_suffix(2);
  return lineEnd;
}

std::string ShowGameText(const TerminalText& terminal, std::string_view text) {
  // Taken off before the lookup, which would turn CR and LF into glyphs.
  bool lineEnd = TakeLineEnd(text);
  std::string out;
  out.reserve(text.size() + 2);
  for (char c : text) out.append(terminal.shown[static_cast<unsigned char>(c)]);
  if (lineEnd) out.append("\r\n");
  return out;
}

bool LocaleNameIsUtf8(std::string_view name) {
  std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return false;
  std::string_view charset = name.substr(dot + 1);
  // Without an "@", find gives npos and the whole rest stays; "UTF-8@latin" becomes "UTF-8".
  charset = charset.substr(0, charset.find('@'));
  std::string lower;
  for (char c : charset) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return lower == "utf-8" || lower == "utf8";
}
