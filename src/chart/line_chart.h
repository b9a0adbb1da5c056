#pragma once
// A picture of figures over time: panels stacked one above the other, each
// with its own axes and one or two lines, drawn as an SVG document. Written
// here as text, with whole-number coordinates in tenths, so the same figures
// give the same bytes on every system.

#include <cstdint>
#include <string>
#include <vector>

// One line of a panel: a value for each point of the chart's x axis.
struct ChartSeries {
  std::string name;                  // the legend's text
  std::vector<std::int64_t> values;  // as many as LineChart::x
  bool rightScale = false;           // read against the panel's right axis
};

struct ChartPanel {
  std::string title;
  std::vector<ChartSeries> series;  // one or two
};

struct LineChart {
  std::string title;            // above the panels
  std::string xLabel;           // under each panel's x axis
  std::vector<std::int64_t> x;  // ascending, at least one
  std::vector<ChartPanel> panels;
};

// The whole SVG document, UTF-8 text (titles and names are UTF-8 too).
std::string ChartSvg(const LineChart& chart);
