/*
 * Checks the listing header against golden text for the six layouts, and its behaviour for wide
 * turn numbers, unknown layouts and a failing console. The fixture writes into a memory stream
 * over the fake platform, so a test can compare both the header text and what reached the screen.
 */
#include "listings/listing_header.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "gamedata/game.h"
#include "goldens.h"
#include "platform/fake/fake_platform.h"
#include "platform/text_stream.h"

namespace {
struct HeaderCase {
  Layout layout;
  // Neither length counts the line break, which the size check adds as 2 for each line.
  std::size_t firstLength, secondLength;  // with a four-digit turn field
  const std::string& lines;               // at turn 42 (goldens.h)
};

const HeaderCase kHeaders[] = {
    {Layout::Complete, 153, 156, golden::kHeaderComplete},
    {Layout::Alternative, 148, 145, golden::kHeaderAlternative},
    {Layout::Short, 10, 77, golden::kHeaderShort},
    {Layout::Economy, 77, 79, golden::kHeaderEconomy},
    {Layout::Minerals, 73, 59, golden::kHeaderMinerals},
    {Layout::Condensed, 131, 148, golden::kHeaderCondensed},
};

class ListingHeaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPlatform();
    OpenMemoryStream(sink);
  }
  std::string Header(Layout layout, int turn) {
    game.genData.set_turnNumber(static_cast<std::int16_t>(turn));
    WriteListingHeader(sink, game, layout);
    return sink.buffer;
  }
  Game game;
  TextStream sink;
};

TEST_F(ListingHeaderTest, WritesTheTwoLinesOfEachLayoutAfterClearingTheScreen) {
  for (const HeaderCase& c : kHeaders) {
    // GoogleTest runs SetUp once per test, so each further case calls it to start with an empty
    // stream and screen.
    SetUp();
    // The golden text is measured before it is compared, so a damaged golden shows up as such: the
    // short header has 10 + 2 + 77 + 2 = 91 characters.
    ASSERT_EQ(c.lines.size(), c.firstLength + 2 + c.secondLength + 2) << static_cast<int>(c.layout);
    ASSERT_EQ(c.lines.find("\r\n"), c.firstLength) << static_cast<int>(c.layout);
    EXPECT_EQ(Header(c.layout, 42), c.lines) << static_cast<int>(c.layout);
    EXPECT_EQ(Fake().screen, "<clear>") << static_cast<int>(c.layout);
  }
}

TEST_F(ListingHeaderTest, TurnNumberFillsFourCharactersOrMore) {
  EXPECT_EQ(Header(Layout::Short, 1).substr(0, 12), "turn :   1\r\n");
  SetUp();
  EXPECT_EQ(Header(Layout::Short, 9999).substr(0, 12), "turn :9999\r\n");
  SetUp();
  EXPECT_EQ(Header(Layout::Short, 10000).substr(0, 13), "turn :10000\r\n");
  SetUp();
  // The five blanks are the start of the economy captions: a fifth digit pushes them right and
  // uses none of them up.
  EXPECT_EQ(Header(Layout::Economy, 10000).substr(0, 16), "turn :10000     ");
}

TEST_F(ListingHeaderTest, OtherLayoutsOnlyClearTheScreen) {
  // 0 and 7 lie just outside the valid range of 1 to 6.
  for (int layout : {0, 7, -1}) {
    SetUp();
    EXPECT_EQ(Header(static_cast<Layout>(layout), 42), "") << layout;
    EXPECT_EQ(Fake().screen, "<clear>") << layout;
  }
}

// The tests that end a child process sit in a *DeathTest suite, labelled
// "death" in CTest.
using ListingHeaderDeathTest = ListingHeaderTest;

TEST_F(ListingHeaderDeathTest, FailedWriteEndsTheProgram) {
  // The clear fails on the console; the header's checked write then stops the
  // program with the error's number.
  Fake().consoleWriteError = EIO;
  EXPECT_EXIT(Header(Layout::Short, 42), ::testing::ExitedWithCode(EIO), "I/O error 5");
}
}  // namespace
