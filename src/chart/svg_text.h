#pragma once
// The small pieces of SVG text the chart is built from.

#include <cstdint>
#include <string>
#include <string_view>

// `text` with the characters XML gives a meaning (& < > ") escaped.
std::string XmlEscaped(std::string_view text);

// A coordinate given in tenths of a unit, written with one decimal only
// where it needs one: 1234 gives "123.4", 1230 gives "123".
std::string Tenths(std::int64_t tenths);
