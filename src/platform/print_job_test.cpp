/*
 * Compares titles and footers with literal strings, including jobs that lack a player, a report or
 * a date.
 */
#include "platform/print_job.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintJobTitle, NamesTheReportThePlayerAndTheTurn) {
  struct Case {
    PrintJobDescription job;
    const char* title;
  };
  // Player 0 drops out while turn 0 stays, and a default job, its report empty, loses the turn as
  // well.
  const Case cases[] = {
      {{"listing 1", 2, 42}, "starledger listing 1, player 2, turn 42"},
      {{"analysis", 11, 1}, "starledger analysis, player 11, turn 1"},
      {{"initialisation", 3, 0}, "starledger initialisation, player 3, turn 0"},
      {{"initialisation", 0, 0}, "starledger initialisation, turn 0"},
      {{}, "starledger"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrintJobTitle(c.job), c.title);
}

TEST(SheetFooterText, TheTitleAndTheDate) {
  EXPECT_EQ(SheetFooterText({"listing 6", 2, 42}, "2027-01-03"),
            "starledger listing 6, player 2, turn 42, 2027-01-03");
  // An empty date must leave no trailing comma.
  EXPECT_EQ(SheetFooterText({"analysis", 2, 42}, ""), "starledger analysis, player 2, turn 42");
}

}  // namespace
