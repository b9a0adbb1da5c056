#include "analysis/analysis_page.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_totals.h"
#include "analysis/report_io.h"
#include "platform/fake/fake_platform.h"
#include "platform/text_stream.h"

namespace {

std::string Page(const AnalysisTotals& totals, std::int16_t turn) {
  TextStream memory;
  OpenMemoryStream(memory);
  ReportIo io;
  WriteAnalysis(io, memory, turn, totals);
  EXPECT_FALSE(io.failed);
  return memory.buffer;
}

TEST(AnalysisPage, EmptyEmpireShowsZeros) {
  ResetPlatform();
  const std::string expected =
      "                     N       T       D       M         (avg.)\r\n"
      "mined       :        0       0       0       0        0     0     0     0\r\n"
      "in ground   :        0       0       0       0        0     0     0     0\r\n"
      "production  :        0       0       0       0        0     0     0     0\r\n"
      "resources   :        0%    0%    0%    0%\r\n"
      "\r\n"
      "Turn      :      1\r\n"
      "Warships  :      0   Freighters:      0  cargo   :      0\r\n"
      "planets   :      0   colonized:       0  natives :      0   bases    :      0\r\n"
      "supplies  :      0   #fact.   :       0  #mines  :      0   #defense :      0\r\n"
      "avg. supp.:      0   avg fact :       0  avg min :      0   avg def. :      0\r\n"
      "Nat. Qual.:      0   income   :       0  credits :      0   clans    :      0\r\n"
      "\r\n"
      "Scores : \r\n"
      "planets     :      0  bases :      0  warships :       0  freighters :      0\r\n"
      "Total score :      0   used :      0  efficiency  :   0%  growth :     0 (0%)\r\n"
      "\r\n"
      "\r\n";
  EXPECT_EQ(Page(AnalysisTotals{}, 1), expected);
}

// Line `number` (counted from 1) of the page, without its line end.
std::string LineOf(const std::string& page, int number) {
  std::size_t start = 0;
  for (int i = 1; i < number; ++i) start = page.find("\r\n", start) + 2;
  return page.substr(start, page.find("\r\n", start) - start);
}

TEST(AnalysisPage, WideValuesShiftTheirLineAndNegativesKeepTheirSign) {
  ResetPlatform();
  AnalysisTotals t;
  t.planetCount = 3;
  t.totalScore = 12345678;
  t.usedScore = -1234568;  // -10.0000016... %
  t.growth = -864198;      // -7.0000... %
  t.mined = {-5, 0, 0, 100000000};
  t.densitySum = {7, 0, 0, 300};
  t.richPlanetCount = {0, 0, 0, 4};
  const std::string page = Page(t, -3);
  EXPECT_EQ(LineOf(page, 2),
            "mined       :       -5       0       0100000000       -1     0     033333333");
  EXPECT_EQ(LineOf(page, 5), "resources   :        7%    0%    0%   75%");
  EXPECT_EQ(LineOf(page, 7), "Turn      :     -3");
  EXPECT_EQ(LineOf(page, 16),
            "Total score :12345678   used :-1234568  efficiency  : -10%  growth :-864198 (-7%)");
}

}  // namespace
