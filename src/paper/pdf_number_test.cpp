#include "paper/pdf_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// What the standard library writes, the text the PDF files had before.
std::string LibraryText(double value) {
  char text[400];
  char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
  return std::string(text, end);
}

TEST(PdfNumber, WritesTwoDecimalsRoundedAsTheLibraryDoes) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {
           Case{0, "0.00"},
           Case{-0.0, "-0.00"},
           Case{612, "612.00"},
           Case{7.2, "7.20"},
           Case{0.125, "0.12"},  // a tie goes to the even digit
           Case{0.375, "0.38"},
           Case{2.675, "2.67"},  // just below the tie in binary
           Case{-0.004, "-0.00"},
           Case{-0.005, "-0.01"},  // just above the tie in binary
           Case{99.995, "100.00"},
           Case{5e-324, "0.00"},
           Case{1e22, "10000000000000000000000.00"},
       })
    EXPECT_EQ(PdfNumber(c.value), c.text) << c.value;
}

TEST(PdfNumber, AgreesWithTheLibraryOnEveryKindOfDouble) {
  std::mt19937_64 random(7);
  // Values of a page (points, to a few decimals), then any bits at all.
  std::uniform_real_distribution<double> page(-2000, 2000);
  for (int i = 0; i < 200000; ++i) {
    double value = page(random);
    ASSERT_EQ(PdfNumber(value), LibraryText(value)) << value;
    double hundredths = std::round(value * 100) / 100;
    ASSERT_EQ(PdfNumber(hundredths), LibraryText(hundredths)) << hundredths;
  }
  for (int i = 0; i < 200000; ++i) {
    std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(PdfNumber(value), LibraryText(value)) << bits;
  }
  EXPECT_EQ(PdfNumber(std::numeric_limits<double>::max()), LibraryText(std::numeric_limits<double>::max()));
  EXPECT_EQ(PdfNumber(std::numeric_limits<double>::infinity()), "inf");
}

}  // namespace
