#include "output/field_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// The listings write tens of thousands of fields: each goes straight onto
// the end of its row, with no string of digits first.
void AppendInt(std::string& line, std::int64_t value, int width) {
  char digits[24];
  char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  AppendText(line, std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
}

std::string IntField(std::int64_t value, int width) {
  std::string field;
  AppendInt(field, value, width);
  return field;
}

void AppendText(std::string& line, std::string_view text, int width) {
  if (width > 0 && text.size() < static_cast<std::size_t>(width))
    line.append(static_cast<std::size_t>(width) - text.size(), ' ');
  line.append(text);
}

std::string TextField(std::string_view text, int width) {
  std::string field;
  AppendText(field, text, width);
  return field;
}

namespace {
constexpr int kSignificantDigits = 18;

// Adds one unit in the last place of the decimal digits from `first` to the
// end of `text`.
void RaiseLastDigit(std::string& text, std::size_t first = 0) {
  for (std::size_t at = text.size(); at > first; --at) {
    if (text[at - 1] != '9') {
      ++text[at - 1];
      return;
    }
    text[at - 1] = '0';
  }
  text.insert(first, 1, '1');
}

// Digit `at` of the significand, "0" outside it.
char DigitAt(const std::string& significand, int at) {
  return at < 0 || at >= kSignificantDigits ? '0' : significand[static_cast<std::size_t>(at)];
}

__extension__ typedef unsigned __int128 Wide;

// The 18 significant digits of `magnitude` (finite, not negative), rounded to
// nearest with ties to even, and the decimal exponent of the first: what
// printf's "%.17Le" writes, worked out exactly on the binary value in integers
// at a tenth of printf's cost (the listings convert thousands of values).
// False below 2^-60 and from 2^64 on, where printf is asked instead.
bool ExactSignificand(long double magnitude, std::string& significand, int& exponent) {
  significand.assign(kSignificantDigits, '0');
  exponent = 0;
  if (magnitude == 0) return true;
  int binaryExponent = 0;
  long double fraction = std::frexp(magnitude, &binaryExponent);
  if (binaryExponent > 64 || binaryExponent < -60) return false;
  // magnitude = integerPart + rest / 2^shift exactly.
  auto bits = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  int shift = 64 - binaryExponent;  // 0 ..124
  std::uint64_t integerPart = shift >= 64 ? 0 : bits >> shift;
  Wide rest = shift >= 64 ? Wide{bits} : Wide{bits & ((std::uint64_t{1} << shift) - 1)};
  if (shift == 0) rest = 0;
  const Wide unit = Wide{1} << shift;

  // The digits of the integer part, then of the fraction, one by one: the 18
  // kept, then the first dropped one and whether any non-zero follows it.
  char integerDigits[24];
  char* integerEnd = integerDigits;
  if (integerPart != 0) integerEnd = std::to_chars(integerDigits, integerDigits + sizeof integerDigits, integerPart).ptr;
  const char* nextInteger = integerDigits;
  int count = 0;
  int dropped = -1;
  bool started = integerPart != 0;
  exponent = started ? static_cast<int>(integerEnd - integerDigits) - 1 : -1;
  while (dropped < 0) {
    int digit;
    if (nextInteger != integerEnd) {
      digit = *nextInteger++ - '0';
    } else {
      rest *= 10;
      digit = static_cast<int>(rest >> shift);
      rest &= unit - 1;
      if (!started && digit == 0) {
        --exponent;
        continue;
      }
      started = true;
    }
    if (count < kSignificantDigits) significand[static_cast<std::size_t>(count++)] = static_cast<char>('0' + digit);
    else dropped = digit;
  }
  bool restNonZero = rest != 0;
  for (const char* it = nextInteger; it != integerEnd; ++it) restNonZero = restNonZero || *it != '0';
  bool lastOdd = (significand.back() - '0') % 2 == 1;
  if (dropped > 5 || (dropped == 5 && (restNonZero || lastOdd))) {
    RaiseLastDigit(significand);
    if (significand.size() > static_cast<std::size_t>(kSignificantDigits)) {
      significand.pop_back();
      ++exponent;
    }
  }
  return true;
}
}  // namespace

void AppendReal(std::string& line, long double value, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (!std::isfinite(value)) {
    AppendText(line, std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf", width);
    return;
  }
  // 18 significant digits and the decimal exponent.
  std::string significand;
  int exponent = 0;
  if (!ExactSignificand(std::fabs(value), significand, exponent)) {
    // "d.ddddddddddddddddde+XX"
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", kSignificantDigits - 1, std::fabs(value));
    significand.assign(1, text[0]);
    significand.append(text + 2, kSignificantDigits - 1);
    exponent = std::atoi(text + kSignificantDigits + 2);
  }

  // Place the point: significand = 0.ddd... * 10^(exponent + 1). The digits
  // go straight onto the line, the point and the padding once rounded.
  int integerLength = exponent + 1;
  std::size_t fieldStart = line.size();
  if (value < 0) line += '-';
  std::size_t digitsStart = line.size();
  if (integerLength <= 0) line += '0';
  for (int at = 0; at < integerLength; ++at) line += DigitAt(significand, at);
  for (int at = integerLength; at < integerLength + decimals; ++at) line += DigitAt(significand, at);
  if (DigitAt(significand, integerLength + decimals) >= '5') RaiseLastDigit(line, digitsStart);
  if (decimals > 0) line.insert(line.size() - static_cast<std::size_t>(decimals), 1, '.');
  std::size_t length = line.size() - fieldStart;
  if (width > 0 && length < static_cast<std::size_t>(width))
    line.insert(fieldStart, static_cast<std::size_t>(width) - length, ' ');
}

std::string RealField(long double value, int width, int decimals) {
  std::string field;
  AppendReal(field, value, width, decimals);
  return field;
}
