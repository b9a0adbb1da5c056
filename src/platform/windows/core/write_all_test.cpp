// The Windows write loop on a pipe: all of a buffer larger than the pipe's
// own, and the error of a pipe nobody reads.
#include "platform/windows/core/write_all.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cerrno>
#include <string>
#include <thread>

namespace {

TEST(WindowsWriteAllTest, ABufferLargerThanThePipeGoesWhole) {
  HANDLE reader = nullptr;
  HANDLE writer = nullptr;
  ASSERT_TRUE(CreatePipe(&reader, &writer, nullptr, 4096));
  std::string bytes(100000, 'x');
  std::string arrived;
  std::thread drain([&] {
    char piece[1000];
    DWORD count = 0;
    while (ReadFile(reader, piece, sizeof piece, &count, nullptr) && count > 0) arrived.append(piece, count);
  });
  EXPECT_EQ(WriteAll(writer, bytes), 0);
  CloseHandle(writer);
  drain.join();
  CloseHandle(reader);
  EXPECT_EQ(arrived, bytes);
}

TEST(WindowsWriteAllTest, APipeWithoutReaderIsEpipe) {
  HANDLE reader = nullptr;
  HANDLE writer = nullptr;
  ASSERT_TRUE(CreatePipe(&reader, &writer, nullptr, 0));
  CloseHandle(reader);
  EXPECT_EQ(WriteAll(writer, "text"), EPIPE);
  CloseHandle(writer);
}

}  // namespace
