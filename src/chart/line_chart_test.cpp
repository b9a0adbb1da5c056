#include "chart/line_chart.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<double, double>>;

// The points of every polyline of the document, in order.
std::vector<Points> Polylines(const std::string& svg) {
  std::vector<Points> lines;
  const std::regex polyline("<polyline[^>]* points=\"([^\"]*)\"");
  const std::regex point("(-?[0-9.]+),(-?[0-9.]+)");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
    const std::string list = (*it)[1];
    Points points;
    for (auto p = std::sregex_iterator(list.begin(), list.end(), point); p != std::sregex_iterator(); ++p)
      points.emplace_back(std::stod((*p)[1]), std::stod((*p)[2]));
    lines.push_back(points);
  }
  return lines;
}

int Count(const std::string& text, const std::string& piece) {
  int count = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

LineChart TwoPanels() {
  LineChart chart;
  chart.title = "Trends & <turns>";
  chart.xLabel = "turn";
  chart.x = {3, 4, 5, 7};
  chart.panels.push_back({"Total score", {{"total score", {100, 150, 150, 90}, false}}});
  chart.panels.push_back(
      {"Planets and colonists",
       {{"planets", {2, 3, 3, 4}, false}, {"colonist clans", {900, 40000, 38000, 52000}, true}}});
  return chart;
}

TEST(LineChart, EachSeriesIsOneLineThroughItsPoints) {
  const std::string svg = ChartSvg(TwoPanels());
  const std::vector<Points> lines = Polylines(svg);
  ASSERT_EQ(lines.size(), 3u);
  for (const Points& line : lines) ASSERT_EQ(line.size(), 4u);

  const Points& score = lines[0];
  // Left to right in the order of the turns, spaced by turn number: 5 to 7 is twice 3 to 4.
  EXPECT_LT(score[0].first, score[1].first);
  EXPECT_NEAR(score[3].first - score[2].first, 2 * (score[1].first - score[0].first), 0.2);
  // Higher values higher on the page; equal values level.
  EXPECT_LT(score[1].second, score[0].second);
  EXPECT_DOUBLE_EQ(score[1].second, score[2].second);
  EXPECT_GT(score[3].second, score[0].second);
  // The second panel lies below the first.
  EXPECT_GT(lines[1][0].second, score[0].second);
}

TEST(LineChart, TwoScalesWhenASeriesReadsOnTheRight) {
  const std::string svg = ChartSvg(TwoPanels());
  // Planets 2..4 on 0..4 and clans 900..52000 on 0..60k: both top out near the top.
  const std::vector<Points> lines = Polylines(svg);
  EXPECT_NEAR(lines[1][3].second, lines[2][3].second, 30.0);
  EXPECT_NE(svg.find(">planets (left scale)<"), std::string::npos);
  EXPECT_NE(svg.find(">colonist clans (right scale)<"), std::string::npos);
  EXPECT_NE(svg.find(">60k<"), std::string::npos);
  // One panel with one scale has no scale words in its legend.
  EXPECT_NE(svg.find(">total score<"), std::string::npos);
}

// The y of the text `words`.
double TextY(const std::string& svg, const std::string& words) {
  const std::regex text("<text x=\"[0-9.]+\" y=\"([0-9.]+)\"[^>]*>" + words + "</text>");
  std::smatch match;
  if (!std::regex_search(svg, match, text)) return -1;
  return std::stod(match[1]);
}

TEST(LineChart, ALegendTooWideForOneRowTakesTwo) {
  const std::string svg = ChartSvg(TwoPanels());
  // "planets (left scale)" and "colonist clans (right scale)" do not fit side
  // by side in the narrow page: the second goes below, and the plot with it.
  const double planets = TextY(svg, "planets \\(left scale\\)");
  const double clans = TextY(svg, "colonist clans \\(right scale\\)");
  ASSERT_GT(planets, 0);
  EXPECT_GT(clans, planets);
  LineChart narrow = TwoPanels();
  narrow.panels[1].series[1].name = "clans";  // short enough for one row
  const std::string oneRow = ChartSvg(narrow);
  EXPECT_EQ(TextY(oneRow, "clans \\(right scale\\)"), planets);
  const auto heightOf = [](const std::string& document) {
    std::smatch match;
    std::regex_search(document, match, std::regex("<svg [^>]* height=\"([0-9]+)\""));
    return std::stoi(match[1]);
  };
  EXPECT_GT(heightOf(svg), heightOf(oneRow));
}

TEST(LineChart, TextIsEscapedAndEveryPointMarked) {
  const std::string svg = ChartSvg(TwoPanels());
  EXPECT_NE(svg.find("<title>Trends &amp; &lt;turns&gt;</title>"), std::string::npos);
  EXPECT_EQ(svg.find("<turns>"), std::string::npos);
  // Markers: four points of each series plus one in each legend.
  EXPECT_EQ(Count(svg, "<circle "), 2 * (4 + 1));
  EXPECT_EQ(Count(svg, "<rect x=") - 1, 4 + 1);  // less the white page
  EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
}

TEST(LineChart, ASingleTurnIsAPointInTheMiddle) {
  LineChart chart;
  chart.x = {9};
  chart.panels.push_back({"Score", {{"score", {42}, false}}});
  const std::string svg = ChartSvg(chart);
  EXPECT_TRUE(Polylines(svg).empty());
  EXPECT_EQ(Count(svg, "<circle "), 2);
  EXPECT_NE(svg.find(">9</text>"), std::string::npos);
}

TEST(LineChart, ManyTurnsLabelRoundTurnsOnly) {
  LineChart chart;
  for (int turn = 1; turn <= 40; ++turn) chart.x.push_back(turn);
  chart.panels.push_back({"Score", {{"score", std::vector<std::int64_t>(40, 100), false}}});
  const std::string svg = ChartSvg(chart);
  EXPECT_NE(svg.find(">5</text>"), std::string::npos);
  EXPECT_NE(svg.find(">40</text>"), std::string::npos);
  EXPECT_EQ(svg.find(">7</text>"), std::string::npos);
  EXPECT_EQ(svg.find(">13</text>"), std::string::npos);
}

}  // namespace
