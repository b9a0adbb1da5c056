#pragma once
// The game's texts (planet names, part names, friendly codes) as UTF-8: each
// byte the code page 437 character a PC screen shows for it, so that no
// control character reaches a data file.

#include <string>
#include <string_view>

// Every byte of `bytes`, blanks at the end included.
std::string GameTextUtf8(std::string_view bytes);

// The same with the blanks and zero bytes at the end dropped (the filler of
// a name's record).
std::string GameNameUtf8(std::string_view bytes);
