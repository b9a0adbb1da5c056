#include "listings/listing_header.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "gamedata/game.h"
#include "platform/fake/fake_platform.h"
#include "platform/text_stream.h"

namespace {
struct HeaderCase {
  Layout layout;
  std::size_t firstLength, secondLength;  // with a four-digit turn field
  std::string first, second;              // after "turn :" and the turn field
};

const HeaderCase kHeaders[] = {
    {Layout::Complete, 153, 156,
     "                                              N    T    D    M    N "
     "       T        D        M            tax                             happy",
     "ID base Name          M   F   D    MC  Supp. T  FC   Min. mined           "
     " Minerals in Ground"
     "                 clans   happy  Natives                     tax"},
    {Layout::Alternative, 148, 145,
     "                                 max.pop.     happy    income   safetax              growth(%)"
     "                   tax      +-happy       cr",
     " ID Name                MC  Supp. T  clans        growth(%)  tax      +-happy    natives"
     " max.pop.                     happy    income     safetax"},
    {Layout::Short, 10, 77, "", "ID base Name         M   F   D    MC  Supp. T  FC  clans  natives         tax"},
    {Layout::Economy, 77, 79, "     max(k)  income    +-          pop(k)    tax    happy   safetax",
     " ID  T   clans       tax   happy     natives     max(k)   income  +-happ     cr"},
    {Layout::Minerals, 73, 59, "              N    T    D    M     N        T        D        M",
     " ID   M max   F max      (mined)                (in ground)"},
    {Layout::Condensed, 131, 148,
     "                                              N    T    D    M    N "
     "       T        D        M                      happy",
     "ID base Name          M   F   D    MC  Supp. T  FC   Min. mined           "
     " Minerals in Ground"
     "                cl happ Natives                     tax"},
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
    SetUp();
    std::string first = "turn :  42" + c.first;
    ASSERT_EQ(first.size(), c.firstLength) << static_cast<int>(c.layout);
    ASSERT_EQ(c.second.size(), c.secondLength) << static_cast<int>(c.layout);
    EXPECT_EQ(Header(c.layout, 42), first + "\r\n" + c.second + "\r\n") << static_cast<int>(c.layout);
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
  EXPECT_EQ(Header(Layout::Economy, 10000).substr(0, 16), "turn :10000     ");
}

TEST_F(ListingHeaderTest, OtherLayoutsOnlyClearTheScreen) {
  for (int layout : {0, 7, -1}) {
    SetUp();
    EXPECT_EQ(Header(static_cast<Layout>(layout), 42), "") << layout;
    EXPECT_EQ(Fake().screen, "<clear>") << layout;
  }
}

TEST_F(ListingHeaderTest, FailedWriteEndsTheProgram) {
  // The clear fails on the console; the header's checked write then stops the
  // program with the error's number.
  Fake().consoleWriteError = EIO;
  EXPECT_EXIT(Header(Layout::Short, 42), ::testing::ExitedWithCode(EIO), "I/O error 5");
}
}  // namespace
