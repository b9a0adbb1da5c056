#include "gamedata/little_endian.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

TEST(LittleEndian, FieldsAreReadAtTheirOffsetLowByteFirst) {
  const std::array<std::uint8_t, 7> bytes = {0x7f, 0x34, 0x12, 0xff, 0xff, 0x00, 0x80};
  struct Case {
    std::size_t offset;
    std::int16_t s16;
    std::int32_t s32;
  };
  for (const Case& c : {
           Case{0, 0x347f, static_cast<std::int32_t>(0xff12347f)},
           Case{1, 0x1234, static_cast<std::int32_t>(0xffff1234)},
           Case{2, static_cast<std::int16_t>(0xff12), 0x00ffff12},
           Case{3, -1, static_cast<std::int32_t>(0x8000ffff)},
       }) {
    EXPECT_EQ(ReadS16(bytes, c.offset), c.s16) << c.offset;
    EXPECT_EQ(ReadS32(bytes, c.offset), c.s32) << c.offset;
  }
}

TEST(LittleEndian, AWrittenFieldReadsBack) {
  std::array<std::uint8_t, 9> bytes{};
  for (std::int32_t value : {0, 1, -1, 32767, -32768, 2147483647, -2147483647 - 1}) {
    WriteS32(bytes, 3, value);
    EXPECT_EQ(ReadS32(bytes, 3), value);
    WriteS16(bytes, 1, static_cast<std::int16_t>(value));
    EXPECT_EQ(ReadS16(bytes, 1), static_cast<std::int16_t>(value));
  }
}

}  // namespace
