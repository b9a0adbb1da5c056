#include "terminal/screen_memory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ScreenMemoryTest, RedrawClearsAndWritesWhatFollowedTheLastClear) {
  ForgetScreen("<clear>");
  RememberOnScreen("old page");
  ForgetScreen("<clear>");
  RememberOnScreen("menu\r\n");
  RememberOnScreen("prompt :");
  EXPECT_EQ(RememberedClear(), "<clear>");
  EXPECT_EQ(RememberedScreen(), "menu\r\nprompt :");
}

TEST(ScreenMemoryTest, WhatDoesNotFitIsDropped) {
  ForgetScreen("<clear>");
  RememberOnScreen(std::string(40000, 'x'));
  RememberOnScreen("tail");
  EXPECT_EQ(RememberedScreen().size(), 32u * 1024);
  EXPECT_EQ(RememberedScreen().find("tail"), std::string::npos);
}

// A terminal's clear with its padding can pass a kilobyte (1281 bytes for one
// entry of the terminfo database at 38400 baud); Ctrl-L must still redraw.
TEST(ScreenMemoryTest, ALongClearSequenceIsKeptWhole) {
  std::string clear = "\x1b[H\x1b[2J" + std::string(1281 - 7, '\0');
  ForgetScreen(clear);
  RememberOnScreen("menu");
  EXPECT_EQ(RememberedClear(), clear);
  EXPECT_EQ(RememberedScreen(), "menu");
  ForgetScreen("<clear>");
  EXPECT_EQ(RememberedClear(), "<clear>");
}

}  // namespace
