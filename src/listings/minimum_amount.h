#pragma once
// The threshold of a listing filter, typed by the user.

#include <cstdint>
#include <optional>
#include <string_view>

// The whole number at the start of a typed line (after blanks), or nothing
// when the line holds none or it lies outside the signed 16-bit range. What
// follows the number after a blank is dropped.
std::optional<std::int16_t> ParseMinimumAmount(std::string_view line);

// Reads lines until one starts with a valid whole number; no message, no new
// prompt.
std::int16_t ReadMinimumAmount();
