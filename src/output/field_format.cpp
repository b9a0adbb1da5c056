#include "output/field_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string IntField(std::int64_t value, int width) { return TextField(std::to_string(value), width); }

std::string TextField(std::string_view text, int width) {
  std::string field;
  if (width > 0 && text.size() < static_cast<std::size_t>(width))
    field.assign(static_cast<std::size_t>(width) - text.size(), ' ');
  field.append(text);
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
}  // namespace

std::string RealField(long double value, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (!std::isfinite(value)) return TextField(std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf", width);
  // "d.ddddddddddddddddde+XX": 18 significant digits and the decimal exponent.
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", kSignificantDigits - 1, std::fabs(value));
  std::string significand;
  significand.push_back(text[0]);
  significand.append(text + 2, kSignificantDigits - 1);
  int exponent = std::atoi(text + kSignificantDigits + 2);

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
  return TextField(field, width);
}
