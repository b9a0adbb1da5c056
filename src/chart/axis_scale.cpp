#include "chart/axis_scale.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Division that rounds toward minus infinity and plus infinity.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && a > 0) ? q + 1 : q;
}

}  // namespace

AxisScale ScaleSpanning(std::int64_t least, std::int64_t most) {
  if (least > most) std::swap(least, most);
  // Counts and sums near zero read best from zero, and so does a figure that
  // stays the same.
  if (least > 0 && (least <= most / 2 || least == most)) least = 0;
  if (most < 0 && (most >= least / 2 || least == most)) most = 0;
  if (least == most) most = 1;  // both zero
  for (std::int64_t power = 1;; power *= 10) {
    for (std::int64_t multiple : {1, 2, 5}) {
      const std::int64_t step = multiple * power;
      const std::int64_t low = FloorDiv(least, step) * step;
      const std::int64_t high = CeilDiv(most, step) * step;
      if ((high - low) / step <= kMostAxisSteps) return {low, high, step};
    }
  }
}

int TickCount(const AxisScale& scale) { return static_cast<int>((scale.high - scale.low) / scale.step) + 1; }

std::string TickLabel(const AxisScale& scale, std::int64_t value) {
  if (value == 0) return "0";
  const std::int64_t largest = std::max(std::llabs(scale.low), std::llabs(scale.high));
  std::int64_t unit = 1;
  const char* suffix = "";
  if (largest >= 1'000'000) {
    unit = 1'000'000;
    suffix = "M";
  } else if (largest >= 10'000) {
    unit = 1'000;
    suffix = "k";
  }
  // As few decimals as the step needs; a step finer than that gives up the unit.
  int decimals = 0;
  std::int64_t scaledStep = scale.step;
  while (scaledStep % unit != 0 && decimals < 2) {
    scaledStep *= 10;
    ++decimals;
  }
  if (scaledStep % unit != 0) {
    unit = 1;
    suffix = "";
    decimals = 0;
  }
  std::int64_t divisor = unit;
  for (int d = 0; d < decimals; ++d) divisor /= 10;
  const std::int64_t magnitude = std::llabs(value) / divisor;  // in units of the last decimal
  std::string text = value < 0 ? "-" : "";
  std::int64_t places = 1;
  for (int d = 0; d < decimals; ++d) places *= 10;
  text += std::to_string(magnitude / places);
  if (decimals > 0) {
    std::string fraction = std::to_string(magnitude % places);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    text += '.';
    text += fraction;
  }
  return text + suffix;
}
