#pragma once
// Fields of the reports: right-aligned in a minimum width, written in full
// when longer.

#include <cstdint>
#include <string>
#include <string_view>

// The Append forms write the field onto the end of `line`, so a row is built
// in one string; the Field forms return the field on its own.

// The decimal integer, with "-" when negative, padded on the left to `width`.
void AppendInt(std::string& line, std::int64_t value, int width);
std::string IntField(std::int64_t value, int width);

// The text padded on the left with blanks to `width`.
void AppendText(std::string& line, std::string_view text, int width);
std::string TextField(std::string_view text, int width);

// `value` in fixed point with `decimals` digits after the point (at least one
// digit before it, "-" when negative), padded on the left to `width`. The
// value is first written with 18 significant digits, rounded to nearest; that
// digit string is then cut after the last kept decimal and raised by one unit
// when the first cut digit is 5 or more. So 0.35, whose binary value lies just
// below 0.35, gives "0.4" with one decimal.
void AppendReal(std::string& line, long double value, int width, int decimals);
std::string RealField(long double value, int width, int decimals);
