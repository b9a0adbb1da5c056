#pragma once
// A small generator with a fixed sequence (splitmix64): the standard library's
// distributions differ between implementations, this does not.

#include <cstdint>
#include <utility>
#include <vector>

struct Prng {
  std::uint64_t state;
};

inline std::uint64_t Next(Prng& prng) {
  std::uint64_t z = (prng.state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// A whole number in lo..hi.
inline int Between(Prng& prng, int lo, int hi) {
  return lo + static_cast<int>(Next(prng) % static_cast<std::uint64_t>(hi - lo + 1));
}

inline bool OneIn(Prng& prng, int n) { return Between(prng, 1, n) == 1; }

template <typename T>
void Shuffle(Prng& prng, std::vector<T>& items) {
  for (std::size_t i = items.size(); i > 1; --i)
    std::swap(items[i - 1], items[static_cast<std::size_t>(Between(prng, 0, static_cast<int>(i) - 1))]);
}
