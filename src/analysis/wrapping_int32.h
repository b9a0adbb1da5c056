#pragma once
// Signed 32-bit sums and products that wrap around modulo 2^32 instead of
// overflowing: the analysis sums take whatever the player files hold, and a
// hostile file must give some figure, never undefined behaviour.

#include <cstdint>

inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

inline void AddTo(std::int32_t& sum, std::int32_t value) { sum = WrapAdd(sum, value); }
