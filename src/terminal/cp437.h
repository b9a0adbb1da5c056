#pragma once
// Code page 437: the characters that game texts' bytes stand for, so that a
// terminal shows them as they were meant.

#include <string>
#include <string_view>

// The character `byte` shows (bytes below 0x80 stand for themselves).
char32_t Cp437Character(unsigned char byte);

// What a PC screen shows for `byte`: its character, and for the control
// bytes 0x01..0x1F and 0x7F their pictures (U+263A for 0x01, U+2302 for
// 0x7F); a blank for 0x00, as the PC's screen shows it.
char32_t Cp437Glyph(unsigned char byte);

// `character` (below U+10000) as UTF-8.
std::string Utf8Of(char32_t character);

// The byte that shows `character`; 0 when code page 437 has no such character.
unsigned char Cp437Byte(char32_t character);
