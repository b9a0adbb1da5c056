#pragma once
// x87 extended precision in integers: a 64-bit significand with its leading
// bit, round-to-nearest-even on every operation, for the processors whose
// long double is another format (aarch64: binary128, macOS: binary64). Its
// bits are those of the x87 format, so results compare bit for bit with the
// hardware (soft_extended_x87_test.cpp).
//
// Range: the x87 exponents from 2^-16382 to below 2^16384. A result beyond
// the top is an infinity, as on the hardware; a result below 2^-16382 is
// zero of its sign, where the hardware would keep a subnormal. The economy
// figures stay between 2^-128 (where Real6 stops) and 2^64.

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// The x87 format's 80 bits as stored: the significand, leading bit included,
// then the sign and the exponent biased by 16383.
struct ExtendedBits {
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

inline constexpr int kExtendedBias = 16383;
inline constexpr std::uint16_t kExtendedTopExponent = 0x7fff;  // infinities and NaN

struct SoftExtended {
  ExtendedBits bits;

  constexpr SoftExtended() = default;
  // Every integer type enters exactly.
  template <std::integral Integer>
  constexpr SoftExtended(Integer value) : bits(FromInteger(value)) {}  // NOLINT(google-explicit-constructor)
  // Floating values are rounded to nearest, ties to even: float and double
  // always enter exactly, so does long double where it has 64 bits or more.
  template <std::floating_point Floating>
  // NOLINTNEXTLINE(google-explicit-constructor)
  constexpr SoftExtended(Floating value) : bits(FromFloating(value)) {}

  static constexpr SoftExtended FromBits(ExtendedBits b) {
    SoftExtended x;
    x.bits = b;
    return x;
  }

  explicit operator long double() const;
  explicit operator double() const { return static_cast<double>(static_cast<long double>(*this)); }

  SoftExtended& operator+=(SoftExtended other);
  SoftExtended& operator-=(SoftExtended other);
  SoftExtended& operator*=(SoftExtended other);
  SoftExtended& operator/=(SoftExtended other);

 private:
  template <std::integral Integer>
  static constexpr ExtendedBits FromInteger(Integer value) {
    if (value == 0) return {};
    bool negative = false;
    std::uint64_t magnitude = 0;
    if constexpr (std::is_signed_v<Integer>) {
      negative = value < 0;
      magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    } else {
      magnitude = value;
    }
    int leadingZeros = std::countl_zero(magnitude);
    auto exponent = static_cast<std::uint16_t>(kExtendedBias + 63 - leadingZeros);
    return {magnitude << leadingZeros, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent)};
  }
  // A normal binary64 value moves its bits over as they are (constant
  // expressions such as 0.5 cost nothing); the rest goes the general way.
  template <std::floating_point Floating>
  static constexpr ExtendedBits FromFloating(Floating value) {
    if constexpr (std::is_same_v<Floating, double>) {
      auto raw = std::bit_cast<std::uint64_t>(value);
      int exponent = static_cast<int>((raw >> 52) & 0x7ff);
      if (exponent != 0 && exponent != 0x7ff) {
        std::uint64_t significand = ((raw & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52) << 11;
        auto biased = static_cast<std::uint16_t>(exponent - 1023 + kExtendedBias);
        return {significand, static_cast<std::uint16_t>((raw >> 63 != 0 ? 0x8000 : 0) | biased)};
      }
    }
    return FromLongDouble(value);
  }
  static ExtendedBits FromLongDouble(long double value);
};

SoftExtended operator+(SoftExtended a, SoftExtended b);
SoftExtended operator-(SoftExtended a, SoftExtended b);
SoftExtended operator*(SoftExtended a, SoftExtended b);
SoftExtended operator/(SoftExtended a, SoftExtended b);
constexpr SoftExtended operator-(SoftExtended a) {
  a.bits.signAndExponent ^= 0x8000;
  return a;
}

// IEEE comparisons: NaN is unordered, -0 equals +0.
std::partial_ordering operator<=>(SoftExtended x, SoftExtended y);
inline bool operator==(SoftExtended a, SoftExtended b) { return (a <=> b) == 0; }

// The correctly rounded square root; NaN below zero, -0 for -0.
SoftExtended Sqrt(SoftExtended x);
// sin(x) for |x| < 2^20, worked out to about 2^-110 of its value and then
// rounded, so correctly rounded unless the true sine lies that close to a
// halfway point between two extended values: at none of the climate
// formula's angles (every 16-bit temperature code, all below 2^11; checked
// against a 300-bit reference). NaN from 2^20 on.
SoftExtended Sine(SoftExtended x);

// The largest whole number not above x; NaN and infinities unchanged.
SoftExtended Floor(SoftExtended x);
// x * 2^exponent and the split into a fraction in [0.5, 1) and a power of
// two, as ldexp and frexp do (exact within the range).
SoftExtended Ldexp(SoftExtended x, int exponent);
SoftExtended Frexp(SoftExtended x, int* exponent);
constexpr SoftExtended Fabs(SoftExtended x) {
  x.bits.signAndExponent &= 0x7fff;
  return x;
}
constexpr bool IsNaN(SoftExtended x) {
  return (x.bits.signAndExponent & 0x7fff) == kExtendedTopExponent && (x.bits.significand << 1) != 0;
}
constexpr bool IsFinite(SoftExtended x) { return (x.bits.signAndExponent & 0x7fff) != kExtendedTopExponent; }
constexpr ExtendedBits BitsOf(SoftExtended x) { return x.bits; }

template <>
class std::numeric_limits<SoftExtended> {
 public:
  static constexpr bool is_specialized = true;
  static constexpr int digits = 64;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr SoftExtended infinity() {
    return SoftExtended::FromBits({std::uint64_t{1} << 63, 0x7fff});
  }
  static constexpr SoftExtended quiet_NaN() {
    return SoftExtended::FromBits({std::uint64_t{3} << 62, 0x7fff});
  }
  static constexpr SoftExtended max() { return SoftExtended::FromBits({~std::uint64_t{0}, 0x7ffe}); }
  static constexpr SoftExtended min() { return SoftExtended::FromBits({std::uint64_t{1} << 63, 1}); }
  static constexpr SoftExtended lowest() { return -max(); }
  static constexpr SoftExtended epsilon() {
    return SoftExtended::FromBits({std::uint64_t{1} << 63, kExtendedBias - 63});
  }
};
