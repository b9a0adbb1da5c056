/*
 * Compares the analysis page with exact text, field widths and line ends included. Page writes the
 * given totals into a memory stream and returns its contents, so no file or printer is needed. One
 * test takes totals of zero, one gives the figures distinct values, and one uses LineOf to pick
 * single lines with negative and overlong values. The tests reset the platform before they build a
 * page.
 */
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
  // This expectation does not end the test: after a failure the text written so far is still
  // returned and compared.
  EXPECT_FALSE(io.failed);
  return memory.buffer;
}

// With no planets and a total score of 0 the divisors are zero too; the averages and percentages
// must then show 0.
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

// Every figure a value of its own (and each average a quotient of its own),
// so a figure written in another's place shows.
TEST(AnalysisPage, EveryFigureInItsOwnPlace) {
  ResetPlatform();
  AnalysisTotals t;
  t.mined = {1010, 2020, 3030, 4040};
  t.ground = {5050, 6060, 7070, 8080};
  t.production = {110, 120, 130, 140};
  // Each density average divides by the mineral's own count of rich planets, not by the 10
  // planets: 150 / 3 = 50, 180 / 4 = 45, 210 / 5 = 42 and 240 / 6 = 40.
  t.densitySum = {150, 180, 210, 240};
  t.richPlanetCount = {3, 4, 5, 6};
  t.warshipCount = 21;
  t.freighterCount = 22;
  t.freighterCapacity = 23;
  // Also the divisor of the averages per planet: 1010 mined shows as 101, 3000 supplies as 300.
  t.planetCount = 10;
  t.colonizedCount = 9;
  t.nativePlanetCount = 8;
  t.baseCount = 7;
  t.supplies = 3000;
  t.factories = 2500;
  t.mines = 1700;
  t.defensePosts = 900;
  t.nativeQuality = 31;
  t.income = 32;
  t.megacredits = 33;
  t.colonistClans = 34;
  t.planetScore = 41;
  t.baseScore = 42;
  t.warshipScore = 43;
  t.freighterScore = 44;
  t.totalScore = 1000;
  t.usedScore = 720;
  // 5.4% of the total score, which the page shows as 5.
  t.growth = 54;
  // clang-format off: one literal a field, as the layout gives them
  const std::string expected =
      "              "
      "       N"
      "       T"
      "       D"
      "       M"
      "         (avg.)"
      "\r\n"
      "mined       : "
      "    1010"
      "    2020"
      "    3030"
      "    4040"
      "      101"
      "   202"
      "   303"
      "   404"
      "\r\n"
      "in ground   : "
      "    5050"
      "    6060"
      "    7070"
      "    8080"
      "      505"
      "   606"
      "   707"
      "   808"
      "\r\n"
      "production  : "
      "     110"
      "     120"
      "     130"
      "     140"
      "       11"
      "    12"
      "    13"
      "    14"
      "\r\n"
      "resources   : "
      "      50"
      "%"
      "   45"
      "%"
      "   42"
      "%"
      "   40"
      "%"
      "\r\n"
      "\r\n"
      "Turn      :"
      "     77"
      "\r\n"
      "Warships  :"
      "     21"
      "   Freighters:"
      "     22"
      "  cargo   :"
      "     23"
      "\r\n"
      "planets   :  "
      "   10"
      "   colonized:   "
      "    9"
      "  natives :"
      "      8"
      "   bases    :"
      "      7"
      "\r\n"
      "supplies  :"
      "   3000"
      "   #fact.   : "
      "   2500"
      "  #mines  :"
      "   1700"
      "   #defense : "
      "   900"
      "\r\n"
      "avg. supp.:"
      "    300"
      "   avg fact : "
      "    250"
      "  avg min :"
      "    170"
      "   avg def. : "
      "    90"
      "\r\n"
      "Nat. Qual.:"
      "     31"
      "   income   : "
      "     32"
      "  credits :"
      "     33"
      "   clans    : "
      "    34"
      "\r\n"
      "\r\n"
      "Scores : "
      "\r\n"
      "planets     :"
      "     41"
      "  bases :"
      "     42"
      "  warships :"
      "      43"
      "  freighters :"
      "     44"
      "\r\n"
      "Total score :"
      "   1000"
      "   used :"
      "    720"
      "  efficiency  :"
      "  72"
      "%"
      "  growth :"
      "    54"
      " ("
      "5"
      "%)"
      "\r\n"
      "\r\n"
      "\r\n";
  // clang-format on
  EXPECT_EQ(Page(t, 77), expected);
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
  // Eight digits in a field of 7: the field grows instead of cutting the number, and the rest of
  // the line moves right.
  t.totalScore = 12345678;
  // Just beyond a whole percentage, this value and the next tell cutting toward zero from rounding
  // down, which would give -11 and -8.
  t.usedScore = -1234568;  // -10.0000016... %
  t.growth = -864198;      // -7.0000... %
  // Over 3 planets -5 gives -1, the fraction dropped. The nine digits of the last sum overfill
  // their 8 columns and its average 33333333 its 6, so both touch the zero before them.
  t.mined = {-5, 0, 0, 100000000};
  // The first mineral has no rich planet, and its sum of 7 is then shown undivided; the last gives
  // 300 / 4 = 75.
  t.densitySum = {7, 0, 0, 300};
  t.richPlanetCount = {0, 0, 0, 4};
  const std::string page = Page(t, -3);
  EXPECT_EQ(LineOf(page, 2), "mined       :       -5       0       0100000000       -1     0     033333333");
  EXPECT_EQ(LineOf(page, 5), "resources   :        7%    0%    0%   75%");
  EXPECT_EQ(LineOf(page, 7), "Turn      :     -3");
  EXPECT_EQ(LineOf(page, 16),
            "Total score :12345678   used :-1234568  efficiency  : -10%  growth :-864198 (-7%)");
}

}  // namespace
