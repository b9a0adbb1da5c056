#pragma once
// Code page 437: the characters that game texts' bytes 0x80..0xFF stand for,
// so that a UTF-8 terminal shows them as they were meant.

#include <string>
#include <string_view>

// The character `byte` shows (bytes below 0x80 stand for themselves).
char32_t Cp437Character(unsigned char byte);

// The byte that shows `character`; 0 when code page 437 has no such character.
unsigned char Cp437Byte(char32_t character);

// `text` for a UTF-8 terminal: bytes 0x80..0xFF become their characters,
// UTF-8 encoded; other bytes are kept.
std::string Cp437ToUtf8(std::string_view text);
