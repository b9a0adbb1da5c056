/*
 * Runs InitPrinter against the fake platform: a test sets the printer's state and the keys in
 * Fake(), then checks the jobs, the screen and the pending error left behind. SetUp resets that
 * shared state first. ReportMenu is not run here.
 */
#include "startup/report_menu.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "gamedata/game.h"
#include "platform/fake/fake_platform.h"
#include "platform/io_result.h"

namespace {

constexpr char kPrinterOff[] = "I/O error ! (printer may be turned off)\r\nProceed ?\r\n";

class InitPrinterTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetPlatform();
    game.currentPlayer = 3;
    game.genData.set_turnNumber(17);
  }
  Game game;
};

TEST_F(InitPrinterTest, SendsTheFourBytesAsOneRawJob) {
  InitPrinter(game);
  ASSERT_EQ(Fake().printerJobs.size(), 1u);
  EXPECT_EQ(Fake().printerJobs[0].bytes, "\x1B\x0F\x1B\x4D");
  EXPECT_EQ(Fake().printerJobs[0].kind, PrintJobKind::Raw);
  EXPECT_EQ(PrintJobTitle(Fake().printerJobs[0].description), "starledger initialisation, player 3, turn 17");
  EXPECT_EQ(Fake().screen, "");
}

TEST_F(InitPrinterTest, PrinterStillOffAfterYesLeavesTheErrorPending) {
  Fake().printerReady = false;
  // The x is no answer and y sends the sequence again. That second failure prompts no more, so the
  // screen holds the message just once.
  Fake().keys = Keys("xy");
  InitPrinter(game);
  EXPECT_EQ(Fake().screen, kPrinterOff);
  EXPECT_TRUE(Fake().printerJobs.empty());
  EXPECT_EQ(PendingIoError(), EIO);  // for the next menu line to report
}

// The tests that end a child process sit in a *DeathTest suite, labelled
// "death" in CTest.
using InitPrinterDeathTest = InitPrinterTest;

TEST_F(InitPrinterDeathTest, RefusedJobAndNoEndTheProgramWithStatusZero) {
  // Here the submission is refused, and n ends the process inside InitPrinter.
  Fake().printerSubmitError = EIO;
  Fake().keys = Keys("n");
  EXPECT_EXIT(InitPrinter(game), testing::ExitedWithCode(0), "");
}

}  // namespace
