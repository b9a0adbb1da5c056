#include "platform/stray_quote.h"

#include <gtest/gtest.h>

namespace {

TEST(StrayQuote, ATrailingQuoteIsTheBackslashItStoodFor) {
  struct Case {
    const char* given;
    const char* taken;
  };
  const Case cases[] = {
      {"C:\\My Games\\sample game\"", "C:\\My Games\\sample game\\"},
      {"D:\"", "D:\\"},  // the root, not the drive's current directory
      {"game\"", "game\\"},
      {"\"", "\\"},
      {"C:\\My Games\\sample game", "C:\\My Games\\sample game"},
      {"C:\\My Games\\sample game\\", "C:\\My Games\\sample game\\"},
      {"a\"b", "a\"b"},  // only the last character can be the stray one
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(WithoutStrayQuote(c.given), c.taken) << c.given;
}

}  // namespace
