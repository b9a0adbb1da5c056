#include "economy/climate_sines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "economy/constants.h"
#include "economy/extended.h"
#include "economy/planet_economy.h"
#include "economy/real6.h"

namespace {

TEST(ClimateSines, EveryEntryIsTheFormulasValue) {
  for (int code = 0; code <= 100; ++code) {
    EXPECT_EQ(BitsOf(kClimateSines[static_cast<std::size_t>(code)]), BitsOf(ClimateSineOfCode(code))) << code;
#if LDBL_MANT_DIG == 64 && defined(__GLIBC__)
    // And the C library's sine, held as Real6, which the reports were made with.
    long double angle = static_cast<long double>(code) * static_cast<long double>(kPi);
    angle = angle / 100;
    EXPECT_EQ(BitsOf(kClimateSines[static_cast<std::size_t>(code)]), BitsOf(RoundToReal6(std::sin(angle))))
        << code;
#endif
  }
}

}  // namespace
