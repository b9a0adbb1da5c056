/*
 * Runs the printer initialisation against the fake platform, looking at the print jobs, the screen
 * and the pending I/O error it leaves. The fixture resets the fake before each test, so failures
 * and keys set in one test do not carry over.
 */
#include "startup/report_menu.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/fake/fake_platform.h"
#include "platform/io_result.h"

namespace {

constexpr char kPrinterOff[] = "I/O error ! (printer may be turned off)\r\nProceed ?\r\n";

class InitPrinterTest : public testing::Test {
 protected:
  void SetUp() override { ResetPlatform(); }
};

TEST_F(InitPrinterTest, SendsTheFourBytesAsOneRawJob) {
  InitPrinter();
  ASSERT_EQ(Fake().printerJobs.size(), 1u);
  EXPECT_EQ(Fake().printerJobs[0].bytes, "\x1B\x0F\x1B\x4D");
  EXPECT_EQ(Fake().printerJobs[0].kind, PrintJobKind::Raw);
  EXPECT_EQ(Fake().screen, "");
}

TEST_F(InitPrinterTest, PrinterStillOffAfterYesLeavesTheErrorPending) {
  Fake().printerReady = false;
  Fake().keys = Keys("xy");
  InitPrinter();
  // One question only, although the sequence is sent twice: the second failure is not asked about
  // but left pending.
  EXPECT_EQ(Fake().screen, kPrinterOff);
  EXPECT_TRUE(Fake().printerJobs.empty());
  EXPECT_EQ(PendingIoError(), EIO);  // for the next menu line to report
}

TEST_F(InitPrinterTest, RefusedJobAndNoEndTheProgramWithStatusZero) {
  Fake().printerSubmitError = EIO;
  Fake().keys = Keys("n");
  EXPECT_EXIT(InitPrinter(), testing::ExitedWithCode(0), "");
}

}  // namespace
