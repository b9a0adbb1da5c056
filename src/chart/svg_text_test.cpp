/*
 * Checks the chart's text helpers on exact strings, including characters that must pass through
 * unchanged.
 */
#include "chart/svg_text.h"

#include <gtest/gtest.h>

namespace {

TEST(SvgText, EscapesWhatXmlReads) {
  EXPECT_EQ(XmlEscaped("a<b & \"c\">d"), "a&lt;b &amp; &quot;c&quot;&gt;d");
  EXPECT_EQ(XmlEscaped("Ar\xC3\xA9lia"), "Ar\xC3\xA9lia");    // UTF-8 stays
  EXPECT_EQ(XmlEscaped(std::string("a\x01\tb", 4)), "a??b");  // no control characters
}

TEST(SvgText, TenthsTakeADecimalOnlyWhenNeeded) {
  EXPECT_EQ(Tenths(1234), "123.4");
  EXPECT_EQ(Tenths(1230), "123");
  // The whole part is written even when it is zero: 5 / 10 gives the 0.
  EXPECT_EQ(Tenths(5), "0.5");
  EXPECT_EQ(Tenths(0), "0");
  EXPECT_EQ(Tenths(-15), "-1.5");
}

}  // namespace
