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

// Adds one unit in the last place of a string of decimal digits.
void RaiseLastDigit(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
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

  // Place the point: significand = 0.ddd... * 10^(exponent + 1).
  int integerLength = exponent + 1;
  std::string integerDigits;
  std::string fractionDigits;
  if (integerLength <= 0) {
    integerDigits = "0";
    fractionDigits = std::string(static_cast<std::size_t>(-integerLength), '0') + significand;
  } else if (integerLength >= kSignificantDigits) {
    integerDigits = significand + std::string(static_cast<std::size_t>(integerLength - kSignificantDigits), '0');
  } else {
    integerDigits = significand.substr(0, static_cast<std::size_t>(integerLength));
    fractionDigits = significand.substr(static_cast<std::size_t>(integerLength));
  }
  auto kept = static_cast<std::size_t>(decimals);
  if (fractionDigits.size() < kept + 1) fractionDigits.resize(kept + 1, '0');

  std::string digits = integerDigits + fractionDigits.substr(0, kept);
  if (fractionDigits[kept] >= '5') RaiseLastDigit(digits);
  std::size_t pointAt = digits.size() - kept;
  std::string field = value < 0 ? "-" : "";
  field.append(digits, 0, pointAt);
  if (decimals > 0) field.append(".").append(digits, pointAt, std::string::npos);
  AppendText(line, field, width);
}

std::string RealField(long double value, int width, int decimals) {
  std::string field;
  AppendReal(field, value, width, decimals);
  return field;
}
