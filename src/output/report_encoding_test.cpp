#include "output/report_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportEncoding, Utf8TakesEachCp437CharacterAndLineFeeds) {
  struct Case {
    std::string report;
    std::string utf8;
  };
  const Case cases[] = {
      {"Turn 42\r\n", "Turn 42\n"},
      {"\x90tranon\r\n", "\xC3\x89tranon\n"},                    // 0x90 is E acute
      {"\x98\xE1\xFF", "\xC3\xBF\xC3\x9F\xC2\xA0"},              // y diaeresis, sharp s, no-break space
      {"\xC4\xB3\xDB", "\xE2\x94\x80\xE2\x94\x82\xE2\x96\x88"},  // box and block drawing
      {"a\rb\n\r\r\n", "a\rb\n\r\n"},                            // only a CR before an LF goes
      {"\x0C\x1B\x0F", "\x0C\x1B\x0F"},                          // control bytes stay as they are
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeReport(c.report, ReportEncoding::Utf8), c.utf8) << c.report;
    EXPECT_EQ(EncodeReport(c.report, ReportEncoding::Cp437), c.report) << c.report;
  }
}

TEST(ReportEncoding, AnExportsLinesEndInLineFeeds) {
  EXPECT_EQ(WithLineFeeds("id,name\r\n1,\"\xC3\x89tranon\"\r\n"), "id,name\n1,\"\xC3\x89tranon\"\n");
  EXPECT_EQ(WithLineFeeds("a\rb\r"), "a\rb\r");
}

}  // namespace
