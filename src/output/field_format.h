#pragma once
// Fields of the reports: right-aligned in a minimum width, written in full
// when longer.

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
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
inline void Append(LineBuffer& line, std::string_view text);
inline void Append(LineBuffer& line, char c);

// The decimal integer, with "-" when negative, padded on the left to `width`.
inline void AppendInt(LineBuffer& line, std::int64_t value, int width);
std::string IntField(std::int64_t value, int width);

// The text padded on the left with blanks to `width`.
inline void AppendText(LineBuffer& line, std::string_view text, int width);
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

// The listings write about a hundred thousand fields a session, most of them
// small integers and short texts: those are written here, inline in the
// rows, straight into the line once it has room for the longest row; the
// rest go to the full forms in field_format.cpp (docs/performance.md).
namespace field_format_detail {
// A line keeps this much room beyond what is written: a blank run or a
// number block may reach past the field's end.
inline constexpr std::size_t kSlack = 32;
// The inline forms write a field of at most this many bytes in one go.
inline constexpr std::size_t kShortField = 16;
inline constexpr char kBlanks[] = "                ";
static_assert(sizeof kBlanks - 1 == kShortField);

// Makes room for `count` more bytes and the slack after them; returns where
// they go. Out of line: once the line is wide enough no field calls it.
char* GrowFor(LineBuffer& line, std::size_t count);

inline char* Room(LineBuffer& line, std::size_t count) {
  if (line.bytes.size() < line.size + count + kSlack) [[unlikely]]
    return GrowFor(line, count);
  return line.bytes.data() + line.size;
}

// "00", "01", ... "99": the digits two at a time.
inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * static_cast<std::size_t>(i)] = static_cast<char>('0' + i / 10);
    pairs[2 * static_cast<std::size_t>(i) + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The digits of `value`, below 10^8, ending just before `end`.
inline void ShortDigitsBefore(char* end, std::uint32_t value) {
  while (value >= 100) {
    end -= 2;
    std::memcpy(end, &kDigitPairs[static_cast<std::size_t>(value % 100) * 2], 2);
    value /= 100;
  }
  if (value >= 10)
    std::memcpy(end - 2, &kDigitPairs[static_cast<std::size_t>(value) * 2], 2);
  else
    end[-1] = static_cast<char>('0' + value);
}

inline std::size_t DigitCount(std::uint32_t value) {
  if (value < 100) return value < 10 ? 1 : 2;
  if (value < 10000) return value < 1000 ? 3 : 4;
  if (value < 1000000) return value < 100000 ? 5 : 6;
  return value < 10000000 ? 7 : 8;
}

void AppendIntInFull(LineBuffer& line, std::int64_t value, int width);
void AppendTextInFull(LineBuffer& line, std::string_view text, int width);
}  // namespace field_format_detail

inline void Append(LineBuffer& line, std::string_view text) {
  std::memcpy(field_format_detail::Room(line, text.size()), text.data(), text.size());
  line.size += text.size();
}

inline void Append(LineBuffer& line, char c) {
  *field_format_detail::Room(line, 1) = c;
  ++line.size;
}

// A value of 0 to 99999999 in a width up to 16: blanks over the whole width
// first, then the digits at its end.
inline void AppendInt(LineBuffer& line, std::int64_t value, int width) {
  using namespace field_format_detail;
  if (static_cast<std::uint64_t>(value) >= 100000000 || static_cast<unsigned>(width) > kShortField)
      [[unlikely]] {
    AppendIntInFull(line, value, width);
    return;
  }
  auto digits = static_cast<std::uint32_t>(value);
  char* at = Room(line, kShortField);
  std::memcpy(at, kBlanks, kShortField);
  std::size_t length = std::max(static_cast<std::size_t>(width), DigitCount(digits));
  ShortDigitsBefore(at + length, digits);
  line.size += length;
}

inline void AppendText(LineBuffer& line, std::string_view text, int width) {
  using namespace field_format_detail;
  if (text.size() > kShortField || static_cast<unsigned>(width) > kShortField) [[unlikely]] {
    AppendTextInFull(line, text, width);
    return;
  }
  char* at = Room(line, kShortField);
  std::memcpy(at, kBlanks, kShortField);
  std::size_t length = std::max(static_cast<std::size_t>(width), text.size());
  std::memcpy(at + length - text.size(), text.data(), text.size());
  line.size += length;
}
