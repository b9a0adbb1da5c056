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

}  // namespace
