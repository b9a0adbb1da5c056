/*
 * Turns typed text into a signed 16-bit threshold: the reader fetches line after line and hands
 * each to the parser until one yields a number.
 */
#include "listings/minimum_amount.h"

#include <charconv>
#include <string>

#include "platform/console.h"
#include "platform/io_result.h"

namespace {
constexpr std::size_t kLineLength = 80;
}

std::optional<std::int16_t> ParseMinimumAmount(std::string_view line) {
  std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  line.remove_prefix(start);
  std::string_view number = line.substr(0, line.find_first_of(" \t"));
  // from_chars accepts a minus but no plus, so a single plus is removed here. "+-3" keeps its plus
  // and is refused; without the test for the minus it would read as -3.
  if (number.size() > 1 && number[0] == '+' && number[1] != '-') number.remove_prefix(1);
  std::int16_t value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // The whole word must be used up: "12abc" stops after the 12 and is refused, and "32768" comes
  // back as out of range.
  if (error != std::errc() || end != number.data() + number.size() || number.empty()) return std::nullopt;
  return value;
}

std::int16_t ReadMinimumAmount() {
  for (;;) {
    std::string line = ReadLine(kLineLength);
    if (auto value = ParseMinimumAmount(line)) return *value;
    // A console that failed reads nothing: end at its error, not loop.
    CheckIo();
  }
}
