/*
 * Fills the screen memory, redraws it into a pipe and compares the bytes read back. The memory
 * outlives a test, so each one begins with ForgetScreen.
 */
#include "platform/screen_memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace {

// What a redraw writes, read back from a pipe.
std::string Redrawn() {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  RedrawScreen(fds[1]);
  // While a write end is open, the read loop below would block instead of seeing the end.
  close(fds[1]);
  std::string bytes;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  return bytes;
}

TEST(ScreenMemoryTest, RedrawClearsAndWritesWhatFollowedTheLastClear) {
  ForgetScreen("<clear>");
  RememberOnScreen("old page");
  ForgetScreen("<clear>");
  RememberOnScreen("menu\r\n");
  RememberOnScreen("prompt :");
  EXPECT_EQ(Redrawn(), "<clear>menu\r\nprompt :");
}

TEST(ScreenMemoryTest, WhatDoesNotFitIsDropped) {
  ForgetScreen("<clear>");
  RememberOnScreen(std::string(40000, 'x'));
  // The 40000 bytes before it already overfill the 32768 kept.
  RememberOnScreen("tail");
  std::string redrawn = Redrawn();
  EXPECT_EQ(redrawn.size(), std::string("<clear>").size() + 32 * 1024);
  EXPECT_EQ(redrawn.find("tail"), std::string::npos);
}

}  // namespace
