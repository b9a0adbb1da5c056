#pragma once
// The program keeps names as UTF-8; the system's wide calls take UTF-16.

#include <string>
#include <string_view>

// Empty when `utf8` is not UTF-8 (so it names no file).
std::wstring WideText(std::string_view utf8);

std::string Utf8Text(std::wstring_view wide);
