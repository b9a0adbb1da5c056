/*
 * Compares HexDigest(Sha256(message)) with known digests, so each check covers both the hash and
 * its spelling in hexadecimal. One test walks a table of messages chosen by length, the other
 * hashes a single message holding the byte values 0 to 255.
 */
#include "history/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Vector {
  std::string message;
  const char* digest;
};

// FIPS 180-4's examples and the lengths at the padding's edges (55 bytes fit
// one block with the length, 56 need a second; 64 is one whole block).
const Vector kVectors[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
    {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
    {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

TEST(Sha256, KnownDigests) {
  for (const Vector& v : kVectors) {
    // Names the case by its length, as the longest message has a million letters.
    SCOPED_TRACE(v.message.size());
    EXPECT_EQ(HexDigest(Sha256(v.message)), v.digest);
  }
}

TEST(Sha256, EveryByteValueCounts) {
  std::string bytes;
  // Where char is signed, 128 to 255 become negative here, so a hash that widened them with their
  // sign would fail.
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  EXPECT_EQ(HexDigest(Sha256(bytes)), "40aff2e9d2d8922e47afd4648e6967497158785fbd1da870e7110266bf944880");
}

}  // namespace
