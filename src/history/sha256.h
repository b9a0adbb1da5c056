#pragma once
// SHA-256 (FIPS 180-4): the digest the history keeps beside each recorded
// file, so a turn seen again is known without reading the kept copy.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::string_view bytes);

// The digest as 64 lower-case hexadecimal digits, as sha256sum writes it.
std::string HexDigest(const Sha256Digest& digest);
