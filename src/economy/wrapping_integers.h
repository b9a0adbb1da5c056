#pragma once
// The game's integers: signed 16- and 32-bit words whose results wrap around
// modulo 2^16 and 2^32 instead of overflowing. Every figure takes whatever the
// player files hold, and a hostile file must give some figure, never
// undefined behaviour.

#include <cstdint>

// The low 16 bits of `value` as a signed 16-bit integer (the game's words).
inline std::int16_t Low16(std::int64_t value) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(value)));
}

// The low 32 bits of `value` as a signed 32-bit integer (the game's longs).
inline std::int32_t Low32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

inline void AddTo(std::int32_t& sum, std::int32_t value) { sum = WrapAdd(sum, value); }
