#pragma once
// How the terminal shows the program's 8-bit text, and whether a locale name
// says UTF-8. The program's text is code page 437 (the game's character
// set); the platform learns the terminal's encoding once at start.

#include <array>
#include <string>
#include <string_view>

struct TerminalText {
  // Typed lines hold code page 437 characters, converted from the locale's
  // (UTF-8 and every locale the system can convert); otherwise the bytes typed.
  bool typedIsCp437 = false;
  // What each byte of a game text shows as: its code page 437 character in
  // the terminal's encoding, "?" where the terminal has none. Never a control.
  std::array<std::string, 256> shown;
};

// A UTF-8 terminal: every byte shows its character.
TerminalText Utf8TerminalText();

// A terminal whose encoding is not known (ASCII, the C locale): printable
// ASCII as it is, "?" for the rest; typed lines keep the bytes typed.
TerminalText ByteTerminalText();

// Program text (menus, prompts, the echo of a typed line) for the terminal:
// its controls are the program's own and stay; bytes 0x80..0xFF are
// characters of a typed line, shown as their characters where lines hold
// code page 437.
std::string ShowProgramText(const TerminalText& terminal, std::string_view text);

// A line of game text (a listing's row) for the terminal: every byte as
// `shown` gives it, so no byte of a game file is a control there; a CR LF at
// its end is the program's line end and stays.
std::string ShowGameText(const TerminalText& terminal, std::string_view text);

// Takes a CR LF off the end of `text`; whether there was one.
bool TakeLineEnd(std::string_view& text);

// Whether a locale name (LANG=de_DE.UTF-8, say) says UTF-8: its character
// set, after the dot and before any "@", is UTF-8 or utf8 in any case.
bool LocaleNameIsUtf8(std::string_view name);
