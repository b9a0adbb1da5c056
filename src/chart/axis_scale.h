#pragma once
// The scale of one axis of a chart: a few round steps that span the values,
// and the short text of each tick. Whole numbers only, so every system
// draws the same picture.

#include <cstdint>
#include <string>

struct AxisScale {
  std::int64_t low = 0;   // the first tick
  std::int64_t high = 1;  // the last tick
  std::int64_t step = 1;  // 1, 2 or 5 times a power of ten
};

// At most this many steps between the first and the last tick.
constexpr int kMostAxisSteps = 5;

// Round ticks from at or below `least` to at or above `most`. A range that
// lies near zero starts at zero, so small counts are not blown up, and so
// does a single value.
AxisScale ScaleSpanning(std::int64_t least, std::int64_t most);

// The number of ticks: low, low + step, ..., high.
int TickCount(const AxisScale& scale);

// A tick's text, short enough for a narrow margin: "120", "12.5k", "3M".
// Every tick of one scale takes the same unit and decimals.
std::string TickLabel(const AxisScale& scale, std::int64_t value);
