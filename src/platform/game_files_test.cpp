/*
 * Writes files of known content into a scratch directory and compares what ReadGameFile returns
 * with the bytes expected, then checks the names that give no file.
 */
#include "platform/game_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "scratch_dir.h"

namespace {

std::vector<std::uint8_t> Pattern(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  // The i / 251 term shifts the sequence, so it does not simply repeat every 256 bytes: byte 0 is
  // 0 but byte 256 is 1. A block read twice or out of place is then likely to show.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  return bytes;
}

// Files shorter than, as long as and longer than what is asked for, around
// the sizes the reads are made in.
TEST(ReadGameFile, GivesTheFileUpToTheBytesAskedFor) {
  struct Case {
    const char* what;
    std::size_t fileSize, maxBytes;
  };
  const Case cases[] = {
      {"empty", 0, 100},
      {"shorter than asked", 157, 400},
      {"as long as asked", 400, 400},
      {"longer than asked", 401, 400},
      {"nothing asked", 10, 0},
      {"larger than one read", 200000, 2785197},
      {"larger than asked, asked beyond one read", 200000, 150000},
  };
  ScratchDir scratch;
  InsideDir inside(scratch.path);
  for (const Case& c : cases) {
    std::vector<std::uint8_t> content = Pattern(c.fileSize);
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // it is read. Opening it empties the file of the case before.
    std::ofstream("game.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    // The expected bytes: a file of 401 with 400 asked for is cut to 400.
    content.resize(std::min(c.fileSize, c.maxBytes));
    auto bytes = ReadGameFile("game.dat", c.maxBytes);
    ASSERT_TRUE(bytes.has_value()) << c.what;
    EXPECT_EQ(*bytes, content) << c.what;
  }
}

TEST(ReadGameFile, AMissingFileOrADirectoryIsNoFile) {
  ScratchDir scratch;
  InsideDir inside(scratch.path);
  // No value at all, unlike the empty file above, which gives an empty vector.
  EXPECT_FALSE(ReadGameFile("missing.dat", 10).has_value());
  EXPECT_FALSE(ReadGameFile(".", 10).has_value());
}

}  // namespace
