#include "paper/pdf_number.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

__extension__ typedef unsigned __int128 U128;

// The whole number `value`, in decimal.
std::string Decimal(U128 value) {
  std::string digits;
  do {
    digits += static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  } while (value != 0);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

// m * 2^exponent in decimal, for the whole numbers beyond 128 bits: 32-bit
// limbs, lowest first, divided by 10^9 until nothing is left.
std::string LargeDecimal(std::uint64_t m, int exponent) {
  std::vector<std::uint32_t> limbs(static_cast<std::size_t>(exponent / 32) + 3, 0);
  const auto at = static_cast<std::size_t>(exponent / 32);
  U128 shifted = U128{m} << (exponent % 32);
  for (std::size_t i = 0; i < 3; ++i) limbs[at + i] = static_cast<std::uint32_t>(shifted >> (32 * i));
  std::string digits;
  while (!limbs.empty()) {
    std::uint64_t rest = 0;
    for (std::size_t i = limbs.size(); i-- > 0;) {
      std::uint64_t part = rest << 32 | limbs[i];
      limbs[i] = static_cast<std::uint32_t>(part / 1000000000);
      rest = part % 1000000000;
    }
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
    for (int i = 0; i < 9 && (rest != 0 || !limbs.empty()); ++i) {
      digits += static_cast<char>('0' + rest % 10);
      rest /= 10;
    }
  }
  std::reverse(digits.begin(), digits.end());
  return digits;
}

// m * 2^-shift * 100 rounded to a whole number, ties to even, exactly.
U128 RoundedHundredths(std::uint64_t m, int shift) {
  // Below 2^-120 times a 53-bit significand, 100 times the value is far
  // below one half.
  if (shift >= 120) return 0;
  U128 scaled = U128{m} * 100;
  U128 whole = scaled >> shift;
  U128 rest = scaled - (whole << shift);
  U128 half = U128{1} << (shift - 1);
  if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
  return whole;
}

}  // namespace

std::string PdfNumber(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::string sign = negative ? "-" : "";
  if (biased == 0x7ff) return sign + (fraction == 0 ? "inf" : "nan");
  // value = m * 2^exponent
  const std::uint64_t m = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
  const int exponent = biased == 0 ? -1074 : biased - 1075;
  std::string whole;
  std::string decimals = "00";
  if (exponent >= 0) {
    whole = exponent <= 74 ? Decimal(U128{m} << exponent) : LargeDecimal(m, exponent);
  } else {
    U128 hundredths = RoundedHundredths(m, -exponent);
    whole = Decimal(hundredths / 100);
    auto cents = static_cast<int>(hundredths % 100);
    decimals = {static_cast<char>('0' + cents / 10), static_cast<char>('0' + cents % 10)};
  }
  return sign + whole + "." + decimals;
}
