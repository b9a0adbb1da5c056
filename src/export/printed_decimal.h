#pragma once
// A real figure as the listings print it, as a whole number: the digits of
// the listing's field with the point taken out (1.67 with two decimals gives
// 167), so the data file holds exactly what the listing shows.

#include <cstdint>

#include "economy/extended.h"

std::int64_t PrintedDecimal(const Extended& value, int decimals);
