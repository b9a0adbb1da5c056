#include "output/field_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The listings write about a hundred thousand fields a session: each is
// written straight into its line's buffer, its length known before the first
// byte, with no string of its own and no call into the string's growth. The
// short integer and text fields are written inline (field_format.h); these
// are the full forms.

using field_format_detail::kDigitPairs;
using field_format_detail::kSlack;
using field_format_detail::Room;

char* field_format_detail::GrowFor(LineBuffer& line, std::size_t count) {
  std::size_t needed = line.size + count + kSlack;
  line.bytes.resize(std::max(needed, 2 * line.bytes.size()));
  return line.bytes.data() + line.size;
}

namespace {

// Fields pad with at most this many blanks in one store; wider padding loops.
constexpr const char* kBlanks = field_format_detail::kBlanks;
constexpr std::size_t kBlankRun = field_format_detail::kShortField;

// Fields copy their digits as one block of this many bytes (an int64 with
// its sign has at most 20) rather than their exact length.
constexpr std::size_t kNumberBlock = 24;

// `count` blanks at `at`, which has room for them and a blank run more.
inline char* Blanks(char* at, std::size_t count) {
  for (std::size_t done = 0; done < count; done += kBlankRun) std::memcpy(at + done, kBlanks, kBlankRun);
  return at + count;
}

inline std::size_t Padding(int width, std::size_t length) {
  return width > 0 && length < static_cast<std::size_t>(width) ? static_cast<std::size_t>(width) - length : 0;
}

// 10^0 .. 10^19, all that fit 64 bits.
constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (auto& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

// Writes the decimal digits of `value` two at a time, backwards, ending just
// before `end`; returns where they start. AppendInt passes a 32-bit value
// wherever it fits (every listing field does), whose divisions are the
// cheaper.
template <typename Unsigned>
char* DigitsBefore(char* end, Unsigned value) {
  char* first = end;
  while (value >= 100) {
    first -= 2;
    std::memcpy(first, &kDigitPairs[static_cast<std::size_t>(value % 100) * 2], 2);
    value /= 100;
  }
  if (value >= 10) {
    first -= 2;
    std::memcpy(first, &kDigitPairs[static_cast<std::size_t>(value) * 2], 2);
  } else {
    *--first = static_cast<char>('0' + value);
  }
  return first;
}

// The digits are made at the end of the first half of `scratch`, which gives
// the field's length without counting them first.
template <typename Unsigned>
void AppendDigits(LineBuffer& line, Unsigned magnitude, bool negative, int width) {
  char scratch[2 * kNumberBlock] = {};
  char* end = scratch + kNumberBlock;
  char* first = DigitsBefore(end, magnitude);
  if (negative) *--first = '-';
  auto length = static_cast<std::size_t>(end - first);
  std::size_t padding = Padding(width, length);
  std::memcpy(Blanks(Room(line, padding + length), padding), first, kNumberBlock);
  line.size += padding + length;
}

}  // namespace

std::string_view Text(const LineBuffer& line) { return std::string_view(line.bytes.data(), line.size); }

void Clear(LineBuffer& line) { line.size = 0; }

void field_format_detail::AppendIntInFull(LineBuffer& line, std::int64_t value, int width) {
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  if (magnitude <= UINT32_MAX)
    AppendDigits(line, static_cast<std::uint32_t>(magnitude), value < 0, width);
  else
    AppendDigits(line, magnitude, value < 0, width);
}

std::string IntField(std::int64_t value, int width) {
  LineBuffer field;
  AppendInt(field, value, width);
  return std::string(Text(field));
}

void field_format_detail::AppendTextInFull(LineBuffer& line, std::string_view text, int width) {
  std::size_t padding = Padding(width, text.size());
  std::memcpy(Blanks(Room(line, padding + text.size()), padding), text.data(), text.size());
  line.size += padding + text.size();
}

std::string TextField(std::string_view text, int width) {
  LineBuffer field;
  AppendText(field, text, width);
  return std::string(Text(field));
}

namespace {
constexpr int kSignificantDigits = 18;

// The 18 significant digits of a value, first digit first, and the decimal
// exponent of the first.
struct Significand {
  std::array<char, kSignificantDigits> digits;
  int exponent = 0;
};

// Digit `at` of the significand, "0" outside it.
char DigitAt(const Significand& significand, int at) {
  return at < 0 || at >= kSignificantDigits ? '0' : significand.digits[static_cast<std::size_t>(at)];
}

__extension__ typedef unsigned __int128 Wide;

// A finite magnitude by its binary value: bits * 2^(binaryExponent - 64),
// the leading bit of non-zero bits set (so bits / 2^64 is frexp's fraction).
struct Magnitude {
  std::uint64_t bits = 0;
  int binaryExponent = 0;
};

#if LDBL_MANT_DIG != 64
Magnitude MagnitudeOf(long double value) {
  Magnitude m;
  long double fraction = std::frexp(std::fabs(value), &m.binaryExponent);
  // Scaling the fraction into the 64 bits is exact for the 64-bit
  // significands the reports show.
  m.bits = static_cast<std::uint64_t>(fraction * 0x1p64L);
  return m;
}
#endif

// The 18 significant digits of `magnitude`, rounded to nearest with ties to
// even: what printf's "%.17Le" writes, worked out exactly on the binary value
// in integers, since printf is dear at the listings' thousands of values
// (docs/performance.md). False below 2^-60 and from 2^64 on, where printf is
// asked instead.
bool ExactSignificand(Magnitude magnitude, Significand& significand) {
  significand.digits.fill('0');
  significand.exponent = 0;
  if (magnitude.bits == 0) return true;
  int binaryExponent = magnitude.binaryExponent;
  if (binaryExponent > 64 || binaryExponent < -60) return false;
  // magnitude = integerPart + rest / 2^shift exactly.
  std::uint64_t bits = magnitude.bits;
  int shift = 64 - binaryExponent;  // 0 ..124
  std::uint64_t integerPart = shift >= 64 ? 0 : bits >> shift;
  Wide rest = shift >= 64 ? Wide{bits} : Wide{bits & ((std::uint64_t{1} << shift) - 1)};
  if (shift == 0) rest = 0;
  const Wide unit = Wide{1} << shift;

  // The digits of the integer part, then of the fraction, one by one: the 18
  // kept, then the first dropped one and whether any non-zero follows it.
  char integerDigits[24];
  char* integerEnd = integerDigits + sizeof integerDigits;
  const char* nextInteger = integerPart == 0 ? integerEnd : DigitsBefore(integerEnd, integerPart);
  auto integerLength = static_cast<int>(integerEnd - nextInteger);
  int count = 0;
  int dropped = -1;
  bool started = integerPart != 0;
  significand.exponent = started ? integerLength - 1 : -1;
  while (dropped < 0) {
    int digit;
    if (nextInteger != integerEnd) {
      digit = *nextInteger++ - '0';
    } else {
      rest *= 10;
      digit = static_cast<int>(rest >> shift);
      rest &= unit - 1;
      if (!started && digit == 0) {
        --significand.exponent;
        continue;
      }
      started = true;
    }
    if (count < kSignificantDigits)
      significand.digits[static_cast<std::size_t>(count++)] = static_cast<char>('0' + digit);
    else
      dropped = digit;
  }
  bool restNonZero = rest != 0;
  for (const char* it = nextInteger; it != integerEnd; ++it) restNonZero = restNonZero || *it != '0';
  bool lastOdd = (significand.digits.back() - '0') % 2 == 1;
  if (dropped > 5 || (dropped == 5 && (restNonZero || lastOdd))) {
    // One unit up in the last place; all nines carry into a new first digit.
    std::size_t digit = significand.digits.size();
    while (digit > 0 && significand.digits[digit - 1] == '9') significand.digits[--digit] = '0';
    if (digit > 0) {
      ++significand.digits[digit - 1];
    } else {
      significand.digits.front() = '1';
      ++significand.exponent;
    }
  }
  return true;
}

// `magnitude` * 10^decimals rounded half up, as a whole number, when that is
// plainly what the 18-digit form gives as well: fewer than 15 whole digits,
// so every shown digit is among the 18, and a fraction that is not within
// half a unit of the 18th digit below one half, so the 18-digit rounding
// cannot lift it to a half. False otherwise: the exact form decides.
bool PlainScaled(Magnitude magnitude, int decimals, std::uint64_t& scaled) {
  if (magnitude.bits == 0 || decimals > 4) return false;
  int binaryExponent = magnitude.binaryExponent;
  if (binaryExponent < -59 || binaryExponent > 63) return false;
  // magnitude * 10^decimals = product / 2^shift exactly.
  Wide product = Wide{magnitude.bits} * kPowersOfTen[static_cast<std::size_t>(decimals)];
  int shift = 64 - binaryExponent;  // 1 ..123
  Wide whole = product >> shift;
  if (whole >= kPowersOfTen[15]) return false;
  Wide rest = product & ((Wide{1} << shift) - 1);
  Wide half = Wide{1} << (shift - 1);
  // Half a unit of the 18th significant digit is at most product / 10^17
  // units of 2^-shift, less than product / 2^56.
  if (rest < half && half - rest <= (product >> 56) + 1) return false;
  scaled = static_cast<std::uint64_t>(whole) + (rest >= half ? 1 : 0);
  return true;
}

// The field of `scaled` / 10^decimals, its digits made backwards in a
// scratch block and copied in one piece, as AppendDigits does.
void AppendScaled(LineBuffer& line, std::uint64_t scaled, bool negative, int width, int decimals) {
  char scratch[2 * kNumberBlock] = {};
  char* end = scratch + kNumberBlock;
  char* first = end;
  for (int i = 0; i < decimals; ++i) {
    *--first = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
  }
  if (decimals > 0) *--first = '.';
  first = DigitsBefore(first, scaled);
  if (negative) *--first = '-';
  auto length = static_cast<std::size_t>(end - first);
  std::size_t padding = Padding(width, length);
  std::memcpy(Blanks(Room(line, padding + length), padding), first, kNumberBlock);
  line.size += padding + length;
}

// bits * 2^(binaryExponent - 64). On the x87 format put together as it is
// stored, a subnormal as it was: a call of ldexpl would link the maths
// library into the program (docs/performance.md).
long double ValueOf(Magnitude magnitude) {
#if LDBL_MANT_DIG == 64
  int biased = magnitude.binaryExponent - 1 + 16383;
  std::uint64_t significand = magnitude.bits;
  if (biased <= 0) {
    significand = 1 - biased < 64 ? significand >> (1 - biased) : 0;
    biased = 0;
  }
  auto signAndExponent = static_cast<std::uint16_t>(biased);
  long double value = 0;
  std::memcpy(&value, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof significand, &signAndExponent,
              sizeof signAndExponent);
  return value;
#else
  return std::ldexp(static_cast<long double>(magnitude.bits), magnitude.binaryExponent - 64);
#endif
}

// The digits as printf's "%.17Le" writes them: "d.ddddddddddddddddde+XX".
void PrintfSignificand(Magnitude magnitude, Significand& significand) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", kSignificantDigits - 1, ValueOf(magnitude));
  significand.digits.front() = text[0];
  std::memcpy(significand.digits.data() + 1, text + 2, kSignificantDigits - 1);
  significand.exponent = std::atoi(text + kSignificantDigits + 2);
}
// The field of a finite value: its sign and its magnitude.
void AppendFinite(LineBuffer& line, bool negative, Magnitude magnitude, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  // Most listing values are far from a rounding tie: those skip the
  // digit-by-digit form below, at a fifth of its cost.
  if (std::uint64_t scaled = 0; PlainScaled(magnitude, decimals, scaled)) {
    AppendScaled(line, scaled, negative, width, decimals);
    return;
  }
  Significand significand;
  if (!ExactSignificand(magnitude, significand)) PrintfSignificand(magnitude, significand);

  // The digits shown are those of the integer part (a "0" when there is
  // none) and `decimals` more; the one after them decides the rounding. When
  // every shown digit is a 9, rounding up makes them a 1 and zeros.
  int integerLength = significand.exponent + 1;
  int firstShown = std::min(integerLength, 0);  // digit index of the first shown digit
  int lastShown = integerLength + decimals;     // one past the last
  bool up = DigitAt(significand, lastShown) >= '5';
  bool carry = up && integerLength > 0;
  for (int at = firstShown; carry && at < lastShown; ++at) carry = DigitAt(significand, at) == '9';
  int shownInteger = std::max(integerLength, 1) + (carry ? 1 : 0);

  std::size_t length = (negative ? 1 : 0) + static_cast<std::size_t>(shownInteger) +
                       (decimals > 0 ? 1 + static_cast<std::size_t>(decimals) : 0);
  std::size_t padding = Padding(width, length);
  char* at = Blanks(Room(line, padding + length), padding);
  if (negative) *at++ = '-';
  char* digitsStart = at;
  if (carry) {
    *at++ = '1';
    std::memset(at, '0', static_cast<std::size_t>(shownInteger - 1));
    at += shownInteger - 1;
    if (decimals > 0) *at++ = '.';
    std::memset(at, '0', static_cast<std::size_t>(decimals));
  } else {
    int digit = firstShown;
    if (integerLength <= 0) *at++ = '0';
    for (; digit < integerLength; ++digit) *at++ = DigitAt(significand, digit);
    if (decimals > 0) *at++ = '.';
    for (; digit < lastShown; ++digit) *at++ = DigitAt(significand, digit);
    // One unit up in the last shown place, over the point; the carry stops
    // at a digit that is no 9, which there is.
    for (char* last = at; up && last != digitsStart;) {
      --last;
      if (*last == '.') continue;
      up = *last == '9';
      *last = up ? '0' : static_cast<char>(*last + 1);
    }
  }
  line.size += padding + length;
}
}  // namespace

void AppendReal(LineBuffer& line, long double value, int width, int decimals) {
#if LDBL_MANT_DIG == 64
  // An x87 value is read off its bits: frexp and the scaling into 64 bits
  // (whose conversion switches the x87 rounding mode) were a third of a
  // real field's cost.
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&significand, &value, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + sizeof significand,
              sizeof signAndExponent);
  AppendX87Real(line, significand, signAndExponent, width, decimals);
#else
  if (!std::isfinite(value)) {
    AppendText(line, std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf", width);
    return;
  }
  AppendFinite(line, std::signbit(value) && value != 0, MagnitudeOf(value), width, decimals);
#endif
}

void AppendX87Real(LineBuffer& line, std::uint64_t significand, std::uint16_t signAndExponent, int width,
                   int decimals) {
  bool negative = (signAndExponent & 0x8000) != 0;
  int exponent = signAndExponent & 0x7fff;
  if (exponent == 0x7fff) {
    AppendText(line, (significand << 1) != 0 ? "nan" : negative ? "-inf" : "inf", width);
    return;
  }
  // frexp's exponent: the leading bit is worth 2^(exponent - 16383).
  Magnitude magnitude{significand, significand == 0 ? 0 : exponent - 16383 + 1};
  if (exponent == 0 && significand != 0) {
    // A denormal: its leading bit moved up to the top, worth 2^(-16382 - shift).
    int shift = std::countl_zero(significand);
    magnitude = {significand << shift, -16381 - shift};
  }
  AppendFinite(line, negative && significand != 0, magnitude, width, decimals);
}

std::string RealField(long double value, int width, int decimals) {
  LineBuffer field;
  AppendReal(field, value, width, decimals);
  return std::string(Text(field));
}

namespace {
// The whole number of a field's digits; 0 for a field without any, the
// nearest end of the 64-bit range for one beyond it.
std::int64_t DigitsOfField(std::string_view field) {
  constexpr std::int64_t kLargest = INT64_MAX;
  std::int64_t whole = 0;
  bool negative = false;
  for (char c : field) {
    if (c == '-') negative = true;
    if (c < '0' || c > '9') continue;
    int digit = c - '0';
    if (whole > (kLargest - digit) / 10) return negative ? INT64_MIN : kLargest;
    whole = whole * 10 + digit;
  }
  return negative ? -whole : whole;
}
}  // namespace

std::int64_t ShownDigits(long double value, int decimals) {
  if (!std::isfinite(value)) return 0;
  LineBuffer field;
  AppendReal(field, value, 0, decimals);
  return DigitsOfField(Text(field));
}

std::int64_t ShownX87Digits(std::uint64_t significand, std::uint16_t signAndExponent, int decimals) {
  if ((signAndExponent & 0x7fff) == 0x7fff) return 0;
  LineBuffer field;
  AppendX87Real(field, significand, signAndExponent, 0, decimals);
  return DigitsOfField(Text(field));
}
