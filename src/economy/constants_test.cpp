#include "economy/constants.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
#if LDBL_MANT_DIG == 64
std::string ExactDigits(long double value, int decimals) {
  char text[80];
  std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
  return text;
}

// The extended values nearest to the decimals, not the binary64 ones: the
// safe taxes and incomes at exact boundaries depend on which side they lie.
TEST(EconomyConstants, AreTheNearestExtendedValues) {
  struct Case {
    const char* what;
    Extended value;
    const char* digits;
  };
  const Case cases[] = {
      {"0.99", kHappinessMargin, "0.99000000000000000000867"},
      {"0.85", kNativeTaxFactor, "0.85000000000000000002168"},
      {"0.8", kColonistTaxFactor, "0.80000000000000000001084"},
      {"0.0002", kNativeIncomeFactor, "0.00020000000000000000000228698"},
      {"0.001", kColonistIncomeFactor, "0.00099999999999999999995849"},
      {"pi", kPi, "3.14159265358979323851"},
  };
  for (const Case& c : cases) {
    std::string expected = c.digits;
    int decimals = static_cast<int>(expected.size()) - 2;
    EXPECT_EQ(ExactDigits(static_cast<long double>(c.value), decimals + 3).substr(0, expected.size()),
              expected)
        << c.what;
  }
}

TEST(EconomyConstants, PiLiesJustAboveTheTrueValue) {
  // sin(pi + d) = -d: the nearest extended value is 5.0165576e-20 above pi.
  EXPECT_NEAR(static_cast<double>(Sine(kPi)), -5.0165576e-20, 1e-27);
}
#endif
}  // namespace
