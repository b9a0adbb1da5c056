/*
 * Checks the exact text of integer, text and real fields, first against tables of expected
 * strings, then against ReferenceField, which builds real fields from the C library's digits. The
 * random tests pass their values through AsX87 first, so that both sides work from at most a
 * 64-bit significand. X87Field feeds raw significand and exponent bits instead, which needs no
 * matching long double type. The ShownDigits cases expect the same rounding as the fields, as a
 * whole number.
 */
#include "output/field_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {
// The width is a minimum, not a limit: 42 in 4 columns gets two blanks, while 1234567 in 6 keeps
// its seven digits.
TEST(IntAndTextFields, RightAlignedAndWrittenInFullWhenLonger) {
  EXPECT_EQ(IntField(42, 4), "  42");
  EXPECT_EQ(IntField(-5, 4), "  -5");
  EXPECT_EQ(IntField(1234567, 6), "1234567");
  EXPECT_EQ(TextField("Ins.", 9), "     Ins.");
  EXPECT_EQ(TextField("Anarchy", 3), "Anarchy");
}

// The values cross changes in digit count and the 32-bit range (4294967296 is 2^32). The smallest
// 64-bit integer has a magnitude that does not fit the signed type, so a plain negation would
// overflow.
TEST(IntField, EveryDigitCountAndSign) {
  struct Case {
    std::int64_t value;
    int width;
    const char* expected;
  };
  const Case cases[] = {
      {0, 3, "  0"},
      {9, 1, "9"},
      {10, 0, "10"},
      {99, 3, " 99"},
      {100, 3, "100"},
      {9999, 5, " 9999"},
      {10000, 5, "10000"},
      {-10, 3, "-10"},
      {-100, 3, "-100"},
      {4294967295, 0, "4294967295"},
      {4294967296, 0, "4294967296"},
      {-4294967296, 12, " -4294967296"},
      {1234567890123456789, 0, "1234567890123456789"},
      {std::numeric_limits<std::int64_t>::min(), 0, "-9223372036854775808"},
      {std::numeric_limits<std::int64_t>::max(), 0, "9223372036854775807"},
      {7, 40, "                                       7"},
  };
  for (const Case& c : cases) EXPECT_EQ(IntField(c.value, c.width), c.expected) << c.value;
}

TEST(LineBuffer, FieldsFollowEachOtherAndAReusedLineStartsAfresh) {
  LineBuffer line;
  std::string expected;
  // Each pass adds 16 characters (4 + 1 + 3 + 6 + 2), so the line holds 1600 before it is read.
  for (int i = 0; i < 100; ++i) {
    AppendInt(line, i, 4);
    Append(line, '|');
    AppendText(line, "ab", 3);
    AppendReal(line, i / 4.0L, 6, 2);
    Append(line, "  ");
    expected += IntField(i, 4) + "|" + TextField("ab", 3) + RealField(i / 4.0L, 6, 2) + "  ";
  }
  EXPECT_EQ(Text(line), expected);
  Clear(line);
  AppendInt(line, -3, 2);
  EXPECT_EQ(Text(line), "-3");
}

// Rounding happens twice: to 18 significant digits with ties to even, then half up at the last
// shown decimal. 0.25 - 2^-65 is about 0.24999999999999999997, which the first step makes 0.25 and
// the second 0.3; rounding the exact value once would give 0.2.
TEST(RealField, RoundsTheEighteenDigitFormHalfUp) {
  struct Case {
    const char* what;
    long double value;
    int width, decimals;
    const char* expected;
  };
  const Case cases[] = {
      {"3.4567", 3.4567L, 4, 1, " 3.5"},
      {"0.35 lies below 0.35 in binary", 0.35L, 4, 1, " 0.4"},
      {"3500 clans / 10000", 3500.0L / 10000, 4, 1, " 0.4"},
      {"34567 clans / 10000", 34567.0L / 10000, 4, 1, " 3.5"},
      {"123456 clans / 10000", 123456.0L / 10000, 4, 1, "12.3"},
      {"1234567 clans / 10000 is wider than its field", 1234567.0L / 10000, 4, 1, "123.5"},
      {"digit halves go up, not to even", 0.25L, 3, 1, "0.3"},
      {"just below a half at 18 digits already is a half", 0.25L - std::ldexp(1.0L, -65), 3, 1, "0.3"},
      {"below a half", 0.2499L, 3, 1, "0.2"},
      {"0.995 with two decimals", 0.995L, 4, 2, "1.00"},
      {"carry into a new digit", 99.95L, 4, 1, "100.0"},
      {"growth 5 / 3", 5.0L / 3, 3, 2, "1.67"},
      {"whole number", 2, 3, 2, "2.00"},
      {"zero", 0, 3, 2, "0.00"},
      {"climate limit 100.0", 100, 6, 1, " 100.0"},
      {"tiny", 1e-30L, 4, 2, "0.00"},
      {"large", 1e20L, 0, 1, "100000000000000000000.0"},
      {"negative rounds its magnitude", -5.25L, 6, 1, "  -5.3"},
      {"tiny negative keeps its sign", -0.04L, 5, 1, " -0.0"},
      {"no decimals", 2.5L, 3, 0, "  3"},
      {"a tie at the 18th digit goes to even, down", 1234567890123456785.0L, 0, 0, "1234567890123456780"},
      {"a tie at the 18th digit goes to even, up", 1234567890123456795.0L, 0, 0, "1234567890123456800"},
      {"just above a tie at the 18th digit", 1234567890123456785.5L, 0, 0, "1234567890123456790"},
      {"18 nines and a half carry at the 18th digit", 999999999999999999.5L, 0, 0, "1000000000000000000"},
      {"20 integer digits", 12345678901234567891.0L, 0, 0, "12345678901234567900"},
  };
  for (const Case& c : cases) EXPECT_EQ(RealField(c.value, c.width, c.decimals), c.expected) << c.what;
}

// `value` with a 64-bit significand, rounded to nearest: the x87 values the
// reports show. Where long double is wider (binary128), the values made below
// have more bits, which no report meets.
long double AsX87(long double value) {
#if LDBL_MANT_DIG == 64
  return value;
#else
  if (value == 0 || !std::isfinite(value)) return value;
  int exponent = 0;
  // The fraction's magnitude lies in [0.5, 1), so scaling by 2^64 puts 64 bits before the point
  // and nearbyint rounds off the rest. For 1.0 the fraction is 0.5 and the exponent 1: 2^63 is
  // scaled back by 2^-63 to 1.
  long double fraction = std::frexp(value, &exponent);
  return std::ldexp(std::nearbyint(std::ldexp(fraction, 64)), exponent - 64);
#endif
}

// The field as the C library's "%.17Le" gives the 18 digits, then half up at
// `decimals`: an independent way to the same bytes.
std::string ReferenceField(long double value, int decimals) {
  char text[64];
  // For a finite value the text is one digit, the point, 17 digits, "e" and the signed exponent
  // from index 20. The sign is left out here and put back at the end.
  std::snprintf(text, sizeof text, "%.17Le", std::fabs(value));
  std::string digits = std::string(1, text[0]) + std::string(text + 2, 17);
  int integerLength = std::atoi(text + 20) + 1;
  // Below 1 the leading zeros are made explicit: 0.035 has exponent -2, so integerLength is -1,
  // two zeros go in front and "0035..." reads as 0.035 with one integer digit.
  if (integerLength <= 0) {
    int zeros = 1 - integerLength;
    digits = std::string(static_cast<std::size_t>(zeros), '0') + digits;
    integerLength = 1;
  }
  auto kept = static_cast<std::size_t>(integerLength) + static_cast<std::size_t>(decimals);
  // Large values run out of digits before the last shown place, as 1e20 does after 18; zeros fill
  // up to and including the digit that decides the rounding.
  if (digits.size() < kept + 1) digits.resize(kept + 1, '0');
  bool up = digits[kept] >= '5';
  digits.resize(kept);
  // The carry moves left through nines and stops at the first other digit. 99.95 with one decimal
  // keeps "999", which becomes "000" with the carry left over; the 1 put in front makes 100.0.
  for (std::size_t i = digits.size(); up && i-- > 0;) {
    up = digits[i] == '9';
    digits[i] = up ? '0' : static_cast<char>(digits[i] + 1);
  }
  if (up) {
    digits = '1' + digits;
    ++integerLength;
  }
  // The sign follows the value, not the shown digits: -0.04 with one decimal gives "-0.0", while
  // negative zero is not below 0 and gets none.
  std::string field = value < 0 ? "-" : "";
  field += digits.substr(0, static_cast<std::size_t>(integerLength));
  if (decimals > 0) field.append(".").append(digits, static_cast<std::size_t>(integerLength));
  return field;
}

TEST(RealField, AgreesWithTheCLibrarysEighteenDigits) {
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 200000; ++i) {
    // Every magnitude the listings meet and beyond, and values near halves.
    long double value =
        std::ldexp(static_cast<long double>(random()) / 0x1p64L, static_cast<int>(random() % 140) - 70);
    // Puts a 5 in the third decimal where the value is small enough to hold one, as in 12.345: a
    // near tie when two decimals are shown.
    if (i % 4 == 0) value = std::round(value * 100) / 100 + 0.005L;
    if (i % 2 == 1) value = -value;
    // Comes after the arithmetic, which on a wider long double would bring extra bits back.
    value = AsX87(value);
    int decimals = static_cast<int>(random() % 3);
    ASSERT_EQ(RealField(value, 0, decimals), ReferenceField(value, decimals)) << static_cast<double>(value);
  }
}

// Values next to a half of the last shown digit, where the 18-digit form
// decides: a few units in the last place either side of the tie, and ties
// moved by about one unit of the 18th digit.
TEST(RealField, NearTiesAgreeWithTheCLibrarysEighteenDigits) {
  std::mt19937_64 random(20261223);
  for (int i = 0; i < 200000; ++i) {
    int decimals = static_cast<int>(random() % 5);
    long double scale = std::pow(10.0L, decimals);
    long double whole = static_cast<long double>(random() % (i % 3 == 0 ? 100 : 10000000));
    // A whole of 12 with one decimal gives 12.5 / 10 = 1.25, halfway between 1.2 and 1.3.
    long double tie = (whole + 0.5L) / scale;
    long double value = tie;
    if (i % 2 == 0) {
      // Walks up to four representable values towards zero or away from it; step 0 keeps the tie
      // itself.
      for (int step = static_cast<int>(random() % 9) - 4; step != 0; step += step < 0 ? 1 : -1)
        value = std::nextafter(value, step < 0 ? 0.0L : 1e30L);
    } else {
      value = tie * (1 + (static_cast<long double>(random() % 41) - 20) * 1e-18L);
    }
    if (i % 7 == 0) value = -value;
    value = AsX87(value);
    ASSERT_EQ(RealField(value, 0, decimals), ReferenceField(value, decimals))
        << static_cast<double>(value) << " with " << decimals;
  }
}

// The smallest values there are, shown to their first digits: a denormal
// read off its bits is worth what its bits say.
TEST(RealField, DenormalsAreWorthTheirBits) {
  for (int decimals : {4951, 4955}) {
    long double tiny = std::numeric_limits<long double>::denorm_min() * 3;
    std::vector<char> printed(6000);
    std::snprintf(printed.data(), printed.size(), "%.*Lf", decimals, tiny);
    std::string field = RealField(tiny, 0, decimals);
    // Only the last eight characters are compared, since the value's digits sit behind thousands
    // of zeros. The shared offset also makes a field of the wrong length fail.
    EXPECT_EQ(field.substr(field.size() - 8), std::string(printed.data()).substr(field.size() - 8))
        << decimals;
  }
}

TEST(RealField, NonFiniteValuesAreNamed) {
  EXPECT_EQ(RealField(std::numeric_limits<long double>::quiet_NaN(), 4, 1), " nan");
  EXPECT_EQ(RealField(-std::numeric_limits<long double>::infinity(), 3, 2), "-inf");
}

// A real that keeps the x87 bits, as the economy's software type does.
struct X87Value {
  // A finite value is significand / 2^63 times 2^(exponent - 16383), with the sign in the top bit
  // of the 16-bit part. 0xa000000000000000 with 0x3fff is 1.25, and with 0xbfff it is -1.25.
  struct {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
  } bits;
};

std::string X87Field(std::uint64_t significand, std::uint16_t signAndExponent, int width, int decimals) {
  LineBuffer line;
  AppendReal(line, X87Value{{significand, signAndExponent}}, width, decimals);
  return std::string(Text(line));
}

TEST(RealField, FromTheX87BitsOnEveryProcessor) {
  struct Case {
    const char* what;
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    int decimals;
    const char* expected;
  };
  const Case cases[] = {
      {"0.35 lies just below, its 18 digits do not", 0xb333333333333333, 0x3ffd, 1, "   0.4"},
      {"an exact tie rounds up", 0xa000000000000000, 0x3fff, 1, "   1.3"},
      {"negative", 0xa000000000000000, 0xbfff, 2, " -1.25"},
      {"zero", 0, 0, 2, "  0.00"},
      {"negative zero has no sign", 0, 0x8000, 1, "   0.0"},
      {"climate factor 1 as thousands of clans", 0xc800000000000000, 0x4005, 1, " 100.0"},
      {"beyond 2^64: 18 digits, then zeros", 0x8000000000000000, 0x4045, 0, "1180591620717411300000"},
      {"NaN", 0xc000000000000000, 0xffff, 1, "   nan"},
      {"minus infinity", 0x8000000000000000, 0xffff, 1, "  -inf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(X87Field(c.significand, c.signAndExponent, 6, c.decimals), c.expected) << c.what;
#if LDBL_MANT_DIG == 64
    // The same bits as a native value must give the same text. The significand fills bytes 0 to 7,
    // the sign and exponent bytes 8 and 9, in little-endian order.
    long double value = 0;
    std::memcpy(&value, &c.significand, sizeof c.significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &c.signAndExponent, sizeof c.signAndExponent);
    EXPECT_EQ(RealField(value, 6, c.decimals), c.expected) << c.what;
#endif
  }
}

// The result is the field without its point: 1.67 becomes 167 and a shown -0.0 becomes plain 0.
// Finite values out of range stop at the nearest 64-bit limit, while NaN and infinity give 0.
TEST(ShownDigits, TheDigitsOfTheFieldAsAWholeNumber) {
  struct Case {
    const char* what;
    long double value;
    int decimals;
    std::int64_t expected;
  };
  const Case cases[] = {
      {"0.35 shows 0.4", 0.35L, 1, 4},
      {"growth 5 / 3 shows 1.67", 5.0L / 3, 2, 167},
      {"negative", -2.5L, 2, -250},
      {"a tiny negative shows -0.0", -0.04L, 1, 0},
      {"carry into a new digit", 99.95L, 1, 1000},
      {"no decimals", 2.5L, 0, 3},
      {"zero", 0, 2, 0},
      {"beyond the 64-bit range", 1e30L, 0, INT64_MAX},
      {"beyond it below zero", -1e30L, 0, INT64_MIN},
      {"NaN", std::numeric_limits<long double>::quiet_NaN(), 1, 0},
      {"infinity", std::numeric_limits<long double>::infinity(), 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownDigits(c.value, c.decimals), c.expected) << c.what;
  // From the x87 bits: 1.25 and 0.35 (just below it in binary).
  EXPECT_EQ(ShownDigits(X87Value{{0xa000000000000000, 0xbfff}}, 2), -125);
  EXPECT_EQ(ShownDigits(X87Value{{0xb333333333333333, 0x3ffd}}, 1), 4);
  EXPECT_EQ(ShownDigits(X87Value{{0xc000000000000000, 0xffff}}, 1), 0);
}
}  // namespace
