#pragma once
// Little-endian fields inside records held as the bytes read.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// On a little-endian machine a field is one load: the compiler did not
// merge the byte reads of the shifted form (docs/performance.md).
template <std::size_t N>
std::int16_t ReadS16(const std::array<std::uint8_t, N>& bytes, std::size_t offset) {
  if constexpr (std::endian::native == std::endian::little) {
    std::int16_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  } else {
    return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
  }
}

template <std::size_t N>
std::int32_t ReadS32(const std::array<std::uint8_t, N>& bytes, std::size_t offset) {
  if constexpr (std::endian::native == std::endian::little) {
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  } else {
    std::uint32_t value = static_cast<std::uint32_t>(bytes[offset]) |
                          static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
                          static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
                          static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
    return static_cast<std::int32_t>(value);
  }
}

template <std::size_t N>
void WriteS16(std::array<std::uint8_t, N>& bytes, std::size_t offset, std::int16_t value) {
  auto bits = static_cast<std::uint16_t>(value);
  bytes[offset] = static_cast<std::uint8_t>(bits & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
}

template <std::size_t N>
void WriteS32(std::array<std::uint8_t, N>& bytes, std::size_t offset, std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// A field accessor pair: `name()` reads, `set_name(v)` writes.
#define RECORD_S16(name, offset)                               \
  std::int16_t name() const { return ReadS16(bytes, offset); } \
  void set_##name(std::int16_t value) { WriteS16(bytes, offset, value); }
#define RECORD_S32(name, offset)                               \
  std::int32_t name() const { return ReadS32(bytes, offset); } \
  void set_##name(std::int32_t value) { WriteS32(bytes, offset, value); }
