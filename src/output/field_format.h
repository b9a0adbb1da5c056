#pragma once
// Fields of the reports: right-aligned in a minimum width, written in full
// when longer.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

// A line being built: its text is the first `size` bytes of `bytes`. The
// buffer only grows, so one reused line after line allocates nothing once it
// has room for the longest.
struct LineBuffer {
  std::string bytes;
  std::size_t size = 0;
};

std::string_view Text(const LineBuffer& line);
void Clear(LineBuffer& line);

// The Append forms write onto the end of `line`; the Field forms return the
// field on its own.
void Append(LineBuffer& line, std::string_view text);
void Append(LineBuffer& line, char c);

// The decimal integer, with "-" when negative, padded on the left to `width`.
void AppendInt(LineBuffer& line, std::int64_t value, int width);
std::string IntField(std::int64_t value, int width);

// The text padded on the left with blanks to `width`.
void AppendText(LineBuffer& line, std::string_view text, int width);
std::string TextField(std::string_view text, int width);

// `value` in fixed point with `decimals` digits after the point (at least one
// digit before it, "-" when negative), padded on the left to `width`. The
// value is first written with 18 significant digits, rounded to nearest; that
// digit string is then cut after the last kept decimal and raised by one unit
// when the first cut digit is 5 or more. So 0.35, whose binary value lies just
// below 0.35, gives "0.4" with one decimal. Exact for values with a 64-bit
// significand at most (every x87 value), whatever the long double format.
void AppendReal(LineBuffer& line, long double value, int width, int decimals);
std::string RealField(long double value, int width, int decimals);

// The digits AppendReal writes for `value` with `decimals` decimals, the
// point left out, as a whole number: 0.35 with one decimal gives 4, -2.5 with
// two gives -250. A figure the reports show in fixed point so comes out as a
// whole number with the very digits of the report. NaN and infinities give 0;
// digits beyond the 64-bit range give its nearest end.
std::int64_t ShownDigits(long double value, int decimals);

// The same for a value in the x87 extended format given by its stored bits
// (the significand with its leading bit, then the sign and the exponent
// biased by 16383), exactly on every processor.
void AppendX87Real(LineBuffer& line, std::uint64_t significand, std::uint16_t signAndExponent, int width,
                   int decimals);

// The same for a software real that keeps those bits (the economy's software
// extended type), without a detour through long double, which is binary64
// on some systems.
template <class Real>
  requires requires(const Real& value) {
    { value.bits.significand } -> std::convertible_to<std::uint64_t>;
    { value.bits.signAndExponent } -> std::convertible_to<std::uint16_t>;
  }
void AppendReal(LineBuffer& line, const Real& value, int width, int decimals) {
  AppendX87Real(line, value.bits.significand, value.bits.signAndExponent, width, decimals);
}
std::int64_t ShownX87Digits(std::uint64_t significand, std::uint16_t signAndExponent, int decimals);
template <class Real>
  requires requires(const Real& value) {
    { value.bits.significand } -> std::convertible_to<std::uint64_t>;
    { value.bits.signAndExponent } -> std::convertible_to<std::uint16_t>;
  }
std::int64_t ShownDigits(const Real& value, int decimals) {
  return ShownX87Digits(value.bits.significand, value.bits.signAndExponent, decimals);
}
