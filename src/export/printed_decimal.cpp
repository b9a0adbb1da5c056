#include "export/printed_decimal.h"

#include "output/field_format.h"

std::int64_t PrintedDecimal(const Extended& value, int decimals) {
  // Written by the listings' own field code, then read back as digits.
  LineBuffer line;
  AppendReal(line, value, 0, decimals);
  std::int64_t number = 0;
  bool negative = false;
  for (char c : Text(line)) {
    if (c == '-') negative = true;
    if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
  }
  return negative ? -number : number;
}
