#pragma once
// The six planet listing layouts. The value is the report menu's key that
// chooses the layout.

#include <cstdint>

enum class Layout : std::int16_t {
  Complete = 1,
  Alternative = 2,
  Short = 3,
  Economy = 4,
  Minerals = 5,
  Condensed = 6,
};

// Whether `layout` is one of the six; a value converted from a number may be
// any other, and the header and row writers write nothing for it.
constexpr bool IsListingLayout(Layout layout) {
  return layout >= Layout::Complete && layout <= Layout::Condensed;
}
