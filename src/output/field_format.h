#pragma once
// Fields of the reports: right-aligned in a minimum width, written in full
// when longer.

#include <cstdint>
#include <string>
#include <string_view>

// The decimal integer, with "-" when negative, padded on the left to `width`.
std::string IntField(std::int64_t value, int width);

// The text padded on the left with blanks to `width`.
std::string TextField(std::string_view text, int width);
