/*
 * Tests the parser for a typed threshold on single lines, then the reading loop on lines queued in
 * the fake platform.
 */
#include "listings/minimum_amount.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"

namespace {

TEST(MinimumAmountTest, ParsesTheNumberAtTheStartOfTheLine) {
  struct {
    const char* line;
    std::optional<std::int16_t> value;
  } cases[] = {
      {"120", 120},
      {"   42", 42},
      {"-7", -7},
      {"+9", 9},
      {"15 and more", 15},
      {"32767", 32767},
      {"-32768", -32768},
      {"32768", std::nullopt},
      {"-32769", std::nullopt},  // outside 16 bits
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"-", std::nullopt},
      {"+-3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseMinimumAmount(c.line), c.value) << '"' << c.line << '"';
}

TEST(MinimumAmountTest, ReadsAgainUntilAValidNumberArrives) {
  ResetPlatform();
  Fake().lines = {"", "lots", "99999", "  250 rest", "7"};
  // The empty line, the word and 99999, which exceeds 16 bits, are skipped; the fourth line gives
  // 250.
  EXPECT_EQ(ReadMinimumAmount(), 250);
  // Reading must stop there and leave "7" in the queue.
  EXPECT_EQ(Fake().lines.size(), 1u);
}

}  // namespace
