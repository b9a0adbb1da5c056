#include "chart/line_chart.h"

#include <algorithm>
#include <cstddef>

#include "chart/axis_scale.h"
#include "chart/svg_text.h"

namespace {

// The page, in SVG units: narrow enough that a phone held upright shows its
// 16-unit texts at 10 pixels, and an A4 or Letter sheet at about 10 points.
constexpr std::int64_t kWidth = 560;
constexpr std::int64_t kHeaderHeight = 56;
constexpr std::int64_t kPanelHeight = 292;  // with one row of legend
constexpr std::int64_t kLegendRow = 24;     // each further row of legend
constexpr std::int64_t kLegendLeft = 16;
constexpr std::int64_t kPlotTop = 70;  // below the panel's title and legend
constexpr std::int64_t kPlotHeight = 170;
constexpr std::int64_t kAxisMargin = 84;   // room for a scale's tick labels: seven digits
constexpr std::int64_t kPlainMargin = 24;  // the right side of a panel with one scale
constexpr std::int64_t kInset = 14;        // between the axes and the first and last point
constexpr std::int64_t kMostXLabels = 12;

constexpr const char* kFont = "DejaVu Sans, Verdana, Arial, Helvetica, sans-serif";
// Two lines told apart by colour on the screen and by dash and marker on a
// grey print.
constexpr const char* kColours[] = {"#1f5fa8", "#c8471b"};
constexpr const char* kDashes[] = {"", " stroke-dasharray=\"10 6\""};
constexpr const char* kInk = "#222222";
constexpr const char* kGrid = "#d9d9d9";

// An estimate of a text's width in a sans-serif face, for laying out the legend.
std::int64_t TextWidth(const std::string& text, std::int64_t fontSize) {
  return static_cast<std::int64_t>(text.size()) * fontSize * 56 / 100;
}

// value's place between `low` and `high` on `length` tenths, rounded.
std::int64_t Place(std::int64_t value, std::int64_t low, std::int64_t high, std::int64_t length) {
  if (high == low) return length / 2;
  return ((value - low) * length * 2 + (high - low)) / ((high - low) * 2);
}

// One line's entry in its panel's legend: its sample, marker and name.
struct LegendEntry {
  std::string name;
  std::int64_t x = 0;  // in tenths, from the left of the page
  std::int64_t row = 0;
};

// The entries side by side, a row further down when the next would not fit.
std::vector<LegendEntry> LegendOf(const ChartPanel& panel) {
  const bool twoScales = std::ranges::any_of(panel.series, [](const ChartSeries& s) { return s.rightScale; });
  std::vector<LegendEntry> entries;
  std::int64_t x = kLegendLeft * 10;
  std::int64_t row = 0;
  for (std::size_t s = 0; s < panel.series.size() && s < 2; ++s) {
    std::string name = panel.series[s].name;
    if (twoScales) name += panel.series[s].rightScale ? " (right scale)" : " (left scale)";
    const std::int64_t width = 380 + TextWidth(name, 16) * 10;
    if (s > 0 && x + width > (kWidth - kLegendLeft) * 10) {
      x = kLegendLeft * 10;
      ++row;
    }
    entries.push_back({name, x, row});
    x += width + 300;
  }
  return entries;
}

std::int64_t PanelHeight(const ChartPanel& panel) {
  const std::vector<LegendEntry> legend = LegendOf(panel);
  return kPanelHeight + (legend.empty() ? 0 : legend.back().row) * kLegendRow;
}

struct Svg {
  std::string text;

  void Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, const char* colour,
            const char* width) {
    text += "<line x1=\"" + Tenths(x1) + "\" y1=\"" + Tenths(y1) + "\" x2=\"" + Tenths(x2) + "\" y2=\"" +
            Tenths(y2) + "\" stroke=\"" + colour + "\" stroke-width=\"" + width + "\"/>\n";
  }
  // `anchor` is start, middle or end; `weight` "bold" or empty.
  void Label(std::int64_t x, std::int64_t y, const std::string& words, int fontSize, const char* anchor,
             const char* colour, const char* weight = "") {
    text += "<text x=\"" + Tenths(x) + "\" y=\"" + Tenths(y) + "\" font-size=\"" + std::to_string(fontSize) +
            "\" text-anchor=\"" + anchor + "\" fill=\"" + colour + "\"";
    if (*weight != '\0') text += std::string(" font-weight=\"") + weight + "\"";
    text += '>';
    text += XmlEscaped(words);
    text += "</text>\n";
  }
  void Marker(std::size_t kind, std::int64_t x, std::int64_t y) {
    if (kind == 0) {
      text += "<circle cx=\"" + Tenths(x) + "\" cy=\"" + Tenths(y) + "\" r=\"4.5\" fill=\"" + kColours[0] +
              "\"/>\n";
    } else {
      text += "<rect x=\"" + Tenths(x - 40) + "\" y=\"" + Tenths(y - 40) +
              "\" width=\"8\" height=\"8\" fill=\"" + kColours[1] + "\"/>\n";
    }
  }
};

// Which points of the x axis carry a label: all of few, else round ones.
bool LabelledX(const std::vector<std::int64_t>& x, std::size_t i) {
  const auto count = static_cast<std::int64_t>(x.size());
  if (count <= kMostXLabels) return true;
  const std::int64_t span = x.back() - x.front();
  std::int64_t step = 1;
  for (std::int64_t power = 1; step * (kMostXLabels - 2) < span; power *= 10)
    for (std::int64_t multiple : {1, 2, 5})
      if (step * (kMostXLabels - 2) < span) step = multiple * power;
  return x[i] % step == 0;
}

AxisScale ScaleOf(const ChartPanel& panel, bool right) {
  bool any = false;
  std::int64_t least = 0;
  std::int64_t most = 0;
  for (const ChartSeries& series : panel.series) {
    if (series.rightScale != right) continue;
    for (std::int64_t v : series.values) {
      least = any ? std::min(least, v) : v;
      most = any ? std::max(most, v) : v;
      any = true;
    }
  }
  return ScaleSpanning(least, most);
}

void DrawPanel(Svg& svg, const LineChart& chart, const ChartPanel& panel, std::int64_t top) {
  const bool twoScales = std::ranges::any_of(panel.series, [](const ChartSeries& s) { return s.rightScale; });
  const std::int64_t left = kAxisMargin * 10;
  const std::int64_t right = (kWidth - (twoScales ? kAxisMargin : kPlainMargin)) * 10;
  const std::vector<LegendEntry> legend = LegendOf(panel);
  const std::int64_t plotTop = (top + kPlotTop + (PanelHeight(panel) - kPanelHeight)) * 10;
  const std::int64_t bottom = plotTop + kPlotHeight * 10;

  svg.Label(kLegendLeft * 10, (top + 24) * 10, panel.title, 20, "start", kInk, "bold");

  // The legend: each line's sample, marker and name.
  for (std::size_t s = 0; s < legend.size(); ++s) {
    const std::int64_t x = legend[s].x;
    const std::int64_t y = (top + 50 + legend[s].row * kLegendRow) * 10;
    svg.text += "<line x1=\"" + Tenths(x) + "\" y1=\"" + Tenths(y - 55) + "\" x2=\"" + Tenths(x + 300) +
                "\" y2=\"" + Tenths(y - 55) + "\" stroke=\"" + kColours[s] + "\" stroke-width=\"3\"" +
                kDashes[s] + "/>\n";
    svg.Marker(s, x + 150, y - 55);
    svg.Label(x + 380, y, legend[s].name, 16, "start", kInk);
  }

  // The scales, with their grid.
  const AxisScale leftScale = ScaleOf(panel, false);
  const AxisScale rightScale = twoScales ? ScaleOf(panel, true) : leftScale;
  for (int tick = 0; tick < TickCount(leftScale); ++tick) {
    const std::int64_t value = leftScale.low + tick * leftScale.step;
    const std::int64_t y = bottom - Place(value, leftScale.low, leftScale.high, bottom - plotTop);
    svg.Line(left, y, right, y, kGrid, "1");
    svg.Label(left - 80, y + 55, TickLabel(leftScale, value), 16, "end", twoScales ? kColours[0] : kInk);
  }
  if (twoScales) {
    for (int tick = 0; tick < TickCount(rightScale); ++tick) {
      const std::int64_t value = rightScale.low + tick * rightScale.step;
      const std::int64_t y = bottom - Place(value, rightScale.low, rightScale.high, bottom - plotTop);
      svg.Label(right + 80, y + 55, TickLabel(rightScale, value), 16, "start", kColours[1]);
    }
  }

  // The x axis: a point per value of chart.x.
  const std::int64_t first = left + kInset * 10;
  const std::int64_t span = right - left - 2 * kInset * 10;
  auto xAt = [&](std::size_t i) { return first + Place(chart.x[i], chart.x.front(), chart.x.back(), span); };
  for (std::size_t i = 0; i < chart.x.size(); ++i) {
    if (!LabelledX(chart.x, i)) continue;
    svg.Line(xAt(i), bottom, xAt(i), bottom + 60, kInk, "1");
    svg.Label(xAt(i), bottom + 230, std::to_string(chart.x[i]), 16, "middle", kInk);
  }
  svg.Label((left + right) / 2, bottom + 430, chart.xLabel, 16, "middle", kInk);

  // The frame of the plot, over the grid.
  svg.Line(left, plotTop, left, bottom, kInk, "1.5");
  svg.Line(left, bottom, right, bottom, kInk, "1.5");
  if (twoScales) svg.Line(right, plotTop, right, bottom, kInk, "1.5");

  // The lines and their markers.
  for (std::size_t s = 0; s < panel.series.size() && s < 2; ++s) {
    const ChartSeries& series = panel.series[s];
    const AxisScale& scale = series.rightScale ? rightScale : leftScale;
    const std::size_t points = std::min(series.values.size(), chart.x.size());
    auto yAt = [&](std::size_t i) {
      return bottom - Place(series.values[i], scale.low, scale.high, bottom - plotTop);
    };
    if (points > 1) {
      svg.text += "<polyline fill=\"none\" stroke=\"" + std::string(kColours[s]) +
                  "\" stroke-width=\"3\" stroke-linejoin=\"round\"" + kDashes[s] + " points=\"";
      for (std::size_t i = 0; i < points; ++i) {
        svg.text += (i == 0 ? "" : " ");
        svg.text += Tenths(xAt(i)) + "," + Tenths(yAt(i));
      }
      svg.text += "\"/>\n";
    }
    for (std::size_t i = 0; i < points; ++i) svg.Marker(s, xAt(i), yAt(i));
  }
}

}  // namespace

std::string ChartSvg(const LineChart& chart) {
  std::int64_t height = kHeaderHeight;
  for (const ChartPanel& panel : chart.panels) height += PanelHeight(panel);
  Svg svg;
  svg.text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg.text += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) + "\" height=\"" +
              std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(kWidth) + " " +
              std::to_string(height) + "\" font-family=\"" + kFont + "\">\n";
  svg.text += "<title>" + XmlEscaped(chart.title) + "</title>\n";
  svg.text += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(kWidth) + "\" height=\"" +
              std::to_string(height) + "\" fill=\"#ffffff\"/>\n";
  svg.Label(kLegendLeft * 10, 340, chart.title, 22, "start", kInk, "bold");
  if (!chart.x.empty()) {
    std::int64_t top = kHeaderHeight;
    for (const ChartPanel& panel : chart.panels) {
      DrawPanel(svg, chart, panel, top);
      top += PanelHeight(panel);
    }
  }
  svg.text += "</svg>\n";
  return svg.text;
}
