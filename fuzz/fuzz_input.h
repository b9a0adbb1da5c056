#pragma once
// Takes pieces of a fuzzer's input in order. Past the end every piece is
// zero, so a short input still fills whole records.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

struct FuzzInput {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t offset = 0;
};

inline bool AtEnd(const FuzzInput& input) { return input.offset >= input.size; }

inline std::uint8_t TakeByte(FuzzInput& input) { return AtEnd(input) ? 0 : input.data[input.offset++]; }

inline std::uint16_t TakeU16(FuzzInput& input) {
  std::uint16_t low = TakeByte(input);
  return static_cast<std::uint16_t>(low | (TakeByte(input) << 8));
}

// Fills `bytes` from the input, zeros where it ends.
template <std::size_t N>
void TakeBytes(FuzzInput& input, std::array<std::uint8_t, N>& bytes) {
  for (auto& byte : bytes) byte = TakeByte(input);
}

template <std::size_t N>
void TakeChars(FuzzInput& input, std::array<char, N>& chars) {
  for (auto& c : chars) c = static_cast<char>(TakeByte(input));
}

// The next `count` bytes (fewer at the end).
inline std::string_view TakeView(FuzzInput& input, std::size_t count) {
  std::size_t left = AtEnd(input) ? 0 : input.size - input.offset;
  if (count > left) count = left;
  std::string_view view(reinterpret_cast<const char*>(input.data) + input.offset, count);
  input.offset += count;
  return view;
}

inline std::string_view TakeRest(FuzzInput& input) { return TakeView(input, input.size); }
