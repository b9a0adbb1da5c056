#include "chart/axis_scale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AxisScale, SpansTheValuesInRoundSteps) {
  struct Case {
    std::int64_t least, most;
    AxisScale expected;
  };
  const Case cases[] = {
      {0, 7, {0, 8, 2}},      // small counts
      {3, 7, {0, 8, 2}},      // near zero: from zero
      {12, 14, {12, 14, 1}},  // far from zero: the values only
      {31250, 34890, {31000, 35000, 1000}},
      {0, 1234567, {0, 1500000, 500000}},
      {5, 5, {0, 5, 1}},  // one value: from zero
      {1081058, 1081058, {0, 1500000, 500000}},
      {-7, -7, {-8, 0, 2}},
      {0, 0, {0, 1, 1}},
      {-30, -20, {-30, -20, 2}},
      {-7, -1, {-8, 0, 2}},
      {-50, 120, {-50, 150, 50}},
      {9, 2, {0, 10, 2}},  // given the wrong way round
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.least) + ".." + std::to_string(c.most));
    AxisScale scale = ScaleSpanning(c.least, c.most);
    EXPECT_EQ(scale.low, c.expected.low);
    EXPECT_EQ(scale.high, c.expected.high);
    EXPECT_EQ(scale.step, c.expected.step);
    EXPECT_LE(TickCount(scale), kMostAxisSteps + 1);
  }
}

TEST(AxisScale, TickLabelsAreShortAndAlike) {
  struct Case {
    AxisScale scale;
    std::int64_t value;
    const char* text;
  };
  const Case cases[] = {
      {{0, 8, 2}, 6, "6"},
      {{0, 8000, 2000}, 8000, "8000"},  // below 10000: whole
      {{0, 25000, 5000}, 15000, "15k"},
      {{10000, 12500, 500}, 12500, "12.5k"},
      {{10000, 12500, 500}, 10000, "10.0k"},  // the same decimals on every tick
      {{10000, 10005, 1}, 10003, "10003"},    // too fine for thousands
      {{0, 15000000, 5000000}, 10000000, "10M"},
      {{0, 1500000, 500000}, 1000000, "1.0M"},
      {{1000000, 1090000, 10000}, 1040000, "1.04M"},  // two decimals at most
      {{1000000, 1001000, 200}, 1000400, "1000400"},  // finer: whole
      {{-20000, 0, 5000}, -15000, "-15k"},
      {{-8, 0, 2}, -4, "-4"},
      {{0, 25000, 5000}, 0, "0"},  // zero needs no unit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TickLabel(c.scale, c.value), c.text);
  }
}

}  // namespace
