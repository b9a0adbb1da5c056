#include "listings/planet_listing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game_writer.h"
#include "gamedata/game.h"
#include "output/output_device.h"
#include "platform/fake/fake_platform.h"
#include "scratch_dir.h"

namespace {

constexpr char kPagePrompt[] = "             ... press a key ( q for quit)\r\n";
constexpr char kClosingPrompt[] = "             ... press a key\r\n";

// Every test planet bears this name, so its rows can be counted on the screen.
constexpr char kRowMark[] = "ROWMARK";

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class PlanetListingTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetPlatform();
    game.currentPlayer = 4;
  }
  // Planets 1..own owned by the player, the next `scanned` by player 7.
  void AddPlanets(int own, int scanned) {
    for (int id = 1; id <= own + scanned; ++id) {
      PlanetRecord p;
      p.set_planetId(static_cast<std::int16_t>(id));
      p.set_owner(id <= own ? 4 : 7);
      p.set_minedFuel(id);
      game.planetTable[static_cast<std::size_t>(id)] = p;
      game.planetNames[static_cast<std::size_t>(id)] = MakePlanetName(kRowMark);
    }
  }
  std::string ListToFile(std::deque<Key> keys, std::deque<std::string> lines = {}) {
    ScratchDir scratch;
    std::string name = scratch.path + "/out.txt";
    Fake().keys = std::move(keys);
    Fake().lines = std::move(lines);
    Fake().lines.push_front(name);
    PlanetListing(game, Layout::Short);
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  Game game;
};

// Two header lines, the rows, the caption and the final empty line.
std::size_t ExpectedLines(std::size_t own, std::size_t scanned) { return 2 + own + 2 + scanned + 1; }

TEST_F(PlanetListingTest, FileHoldsBothSectionsAndEndsWithAnEmptyLine) {
  AddPlanets(3, 2);
  std::string text = ListToFile(Keys("fy"));
  EXPECT_EQ(Count(text, "\r\n"), ExpectedLines(3, 2));
  EXPECT_NE(text.find("\r\n\r\nScanned planets :\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
  EXPECT_EQ(Count(Fake().screen, "press a key"), 0u);
}

TEST_F(PlanetListingTest, CaptionIsWrittenEvenWithoutScannedPlanets) {
  std::string text = ListToFile(Keys("fy"));
  EXPECT_EQ(Count(text, "\r\n"), ExpectedLines(0, 0));
  EXPECT_NE(text.find("Scanned planets :"), std::string::npos);
}

TEST_F(PlanetListingTest, FiltersWithMinimumAndAmountQuestion) {
  AddPlanets(10, 10);
  // Filter 1 (fuel), minimum 8 after a bad entry, "in ground" would find none:
  // "m" keeps the mined amount, so own planets 8..10 and scanned 11..20 pass.
  std::string text = ListToFile(Keys("fn1xm"), {"lots", "8"});
  EXPECT_EQ(Count(text, "\r\n"), ExpectedLines(3, 10));
  EXPECT_NE(Fake().screen.find("select filter :\r\n1..Fuel\r\n"), std::string::npos);
  EXPECT_NE(Fake().screen.find("0..no filter\r\n\r\nminimum amount :"), std::string::npos);
  EXPECT_NE(Fake().screen.find("mined (m), in ground (g) or all (a) ?\r\n"), std::string::npos);
}

TEST_F(PlanetListingTest, ScannedOnlyAsksNoMinimum) {
  AddPlanets(4, 3);
  std::string text = ListToFile(Keys("fn9"));
  EXPECT_EQ(Count(text, "\r\n"), ExpectedLines(0, 3));
  EXPECT_EQ(Fake().screen.find("minimum amount"), std::string::npos);
}

TEST_F(PlanetListingTest, WideLayoutsNeverOfferTheScreen) {
  AddPlanets(1, 0);
  ScratchDir scratch;
  Fake().keys = Keys("sfy");
  Fake().lines = {scratch.path + "/wide.txt"};
  PlanetListing(game, Layout::Complete);
  EXPECT_NE(Fake().screen.find("Select output : (P)rinter or (F)ile :\r\nName:"), std::string::npos);
}

TEST_F(PlanetListingTest, ScreenPagesEvery21RowsAndCapitalQTurnsThePage) {
  AddPlanets(25, 5);
  Fake().keys = Keys("syQk");
  PlanetListing(game, Layout::Short);
  EXPECT_EQ(Count(Fake().screen, kPagePrompt), 1u);
  EXPECT_EQ(Count(Fake().screen, kClosingPrompt), 1u);
  // The prompt stands after the 21st row: 21 rows on the first page.
  std::string firstPage = Fake().screen.substr(0, Fake().screen.find(kPagePrompt));
  EXPECT_EQ(Count(firstPage, kRowMark), 21u);
  EXPECT_TRUE(Fake().keys.empty());
}

TEST_F(PlanetListingTest, LowerCaseQInOwnSectionSkipsTheRestAndTheClosingPrompt) {
  AddPlanets(25, 5);
  Fake().keys = Keys("syq");
  PlanetListing(game, Layout::Short);
  EXPECT_EQ(Count(Fake().screen, kRowMark), 21u);
  EXPECT_EQ(Fake().screen.find("Scanned planets :"), std::string::npos);
  EXPECT_EQ(Count(Fake().screen, kClosingPrompt), 0u);
}

TEST_F(PlanetListingTest, QInScannedSectionStillShowsTheClosingPrompt) {
  AddPlanets(2, 30);
  Fake().keys = Keys("syqk");
  PlanetListing(game, Layout::Short);
  // Page 1: 2 own rows, the caption's two lines, then 17 scanned rows fill it.
  EXPECT_EQ(Count(Fake().screen, kRowMark), 19u);
  EXPECT_EQ(Count(Fake().screen, kClosingPrompt), 1u);
}

TEST_F(PlanetListingTest, FullPageBeforeTheCaptionStartsANewPageWithTheCaption) {
  AddPlanets(20, 1);  // 20 rows leave linesOnPage at 21 > 24 - 5
  Fake().keys = Keys("sykk");
  PlanetListing(game, Layout::Short);
  std::size_t prompt = Fake().screen.find(kPagePrompt);
  ASSERT_NE(prompt, std::string::npos);
  std::string secondPage = Fake().screen.substr(prompt);
  EXPECT_NE(secondPage.find("<clear>"), std::string::npos);
  EXPECT_LT(secondPage.find("<clear>"), secondPage.find("Scanned planets :"));
  EXPECT_EQ(Count(Fake().screen, kClosingPrompt), 1u);
}

// Rows of the first page on the screen for a window. The fixture's lines:
// short (layout 3) header 10 and 77 characters, rows 57; condensed (6)
// header 131 and 148, rows 116.
TEST_F(PlanetListingTest, APageHoldsTheRowsThatFitOnceLongLinesWrap) {
  struct Case {
    const char* what;
    Layout layout;
    WindowSize window;
    std::size_t rows;
  };
  for (const Case& c : {
           Case{"short at 80 x 25: as on a 25-line screen", Layout::Short, {25, 80, false}, 21},
           Case{"short, size unknown", Layout::Short, {25, 0, false}, 21},
           Case{"short at 132 x 43", Layout::Short, {43, 132, false}, 39},
           Case{"short at 57 columns, deferred wrap: 3 header rows", Layout::Short, {25, 57, false}, 20},
           Case{"short at 57 columns, wrap at once: 2 a row", Layout::Short, {25, 57, true}, 10},
           Case{"condensed at 80 x 25: 4 header rows, 2 a row", Layout::Condensed, {25, 80, false}, 9},
           Case{"condensed at 132 x 43: 3 header rows", Layout::Condensed, {43, 132, false}, 38},
           Case{"condensed, no window (a pipe)", Layout::Condensed, {25, 0, false}, 21},
       }) {
    SCOPED_TRACE(c.what);
    ResetPlatform();
    AddPlanets(60, 0);
    Fake().windowSizes = {c.window};
    Fake().keys = Keys("syq");
    PlanetListing(game, c.layout);
    EXPECT_EQ(Count(Fake().screen, kRowMark), c.rows);
    EXPECT_EQ(Count(Fake().screen, kPagePrompt), 1u);
  }
}

// Each page reads the window again: 40 rows, then 25, then 30.
TEST_F(PlanetListingTest, EveryPageTakesTheWindowAsItIsThen) {
  AddPlanets(100, 0);
  Fake().windowSizes = {{40, 80, false}, {25, 80, false}, {30, 80, false}};
  Fake().keys = Keys("sykkq");
  PlanetListing(game, Layout::Short);
  std::vector<std::size_t> rowsOfPages;
  std::string screen = Fake().screen;
  for (std::size_t at; (at = screen.find(kPagePrompt)) != std::string::npos;) {
    rowsOfPages.push_back(Count(screen.substr(0, at), kRowMark));
    screen.erase(0, at + 1);
  }
  EXPECT_EQ(rowsOfPages, (std::vector<std::size_t>{36, 21, 26}));
}

// A window too small for the header and a row still shows every row, one a
// page, and no page without one.
TEST_F(PlanetListingTest, ATinyWindowStillShowsARowAPage) {
  AddPlanets(3, 1);
  Fake().windowSizes = {{3, 80, false}};
  Fake().keys = Keys("sykkkk");
  PlanetListing(game, Layout::Short);
  EXPECT_EQ(Count(Fake().screen, kRowMark), 4u);
  EXPECT_EQ(Count(Fake().screen, kPagePrompt), 3u);
  EXPECT_EQ(Count(Fake().screen, "<clear>"), 4u);
  EXPECT_EQ(Count(Fake().screen, kClosingPrompt), 1u);
}

// The owner choice of an unattended run: a further condition on each
// section; own planets alone have no scanned section at all.
TEST_F(PlanetListingTest, OwnerChoiceKeepsItsPlanetsAndTheirSections) {
  AddPlanets(2, 3);  // planets 1, 2 own, 3..5 of player 7
  game.planetTable[5]->set_owner(0);
  struct Case {
    OwnerChoice owner;
    std::vector<int> ids;
    bool caption;
  };
  const Case cases[] = {
      {{OwnerKind::Any, 0}, {1, 2, 3, 4, 5}, true}, {{OwnerKind::Own, 0}, {1, 2}, false},
      {{OwnerKind::Player, 4}, {1, 2}, false},      {{OwnerKind::Foreign, 0}, {3, 4}, true},
      {{OwnerKind::Unowned, 0}, {5}, true},         {{OwnerKind::Player, 7}, {3, 4}, true},
  };
  for (const Case& c : cases) {
    ScratchDir scratch;
    ReportSink sink;
    OpenFileSink(sink, scratch.path + "/out.txt");
    ListingChoices choices;
    choices.owner = c.owner;
    WritePlanetListing(game, Layout::Minerals, sink, choices);
    std::ifstream in(scratch.path + "/out.txt", std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    std::vector<int> ids;
    std::size_t at = text.find("\r\n", text.find("\r\n") + 2) + 2;  // after the two header lines
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      if (end - at > 3 && text.compare(at, 7, "Scanned") != 0) ids.push_back(std::stoi(text.substr(at, 3)));
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(text.find("Scanned planets :") != std::string::npos, c.caption);
  }
}

}  // namespace
