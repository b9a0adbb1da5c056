/*
 * Tests the exit statuses, the wording of the lines, the noted failure and the end of a run on a
 * fatal I/O error. The fake platform stands in for standard error, so a test can read what was
 * written or make the write fail.
 */
#include "platform/run_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/fake/fake_platform.h"
#include "platform/io_result.h"

namespace {

TEST(RunFailure, EachKindHasItsSysexitsStatus) {
  struct Case {
    Failure kind;
    int status;
  };
  const Case cases[] = {
      {Failure::Usage, 64},          {Failure::DamagedGameFile, 65}, {Failure::MissingInput, 66},
      {Failure::NoPrintService, 69}, {Failure::CannotCreate, 73},    {Failure::WriteFailed, 74},
      {Failure::PrinterOff, 75},     {Failure::Password, 77},
  };
  for (const Case& c : cases) EXPECT_EQ(ExitStatusOf(c.kind), c.status) << c.status;
}

TEST(RunFailure, TheLineNamesWhatThenWhy) {
  EXPECT_EQ(FailureLine({Failure::CannotCreate, "out/r.txt", "Permission denied"}),
            "starledger: out/r.txt: Permission denied");
  EXPECT_EQ(FailureLine({Failure::Usage, "", "no report chosen"}), "starledger: no report chosen");
}

TEST(RunFailure, TheStatusDoesNotDependOnTheLineBeingWritten) {
  for (int error : {0, EBADF, EPIPE}) {
    // Reset in each round, or the line written in the first one, where the error is 0, would still
    // be there when the others expect none.
    ResetPlatform();
    Fake().standardErrorError = error;
    EXPECT_EQ(ReportFailure(Failure::Password, "player 2", "wrong password"), 77) << error;
    EXPECT_EQ(Fake().standardError, error == 0 ? "starledger: player 2: wrong password\n" : "");
  }
}

TEST(RunFailure, ANotedFailureIsTakenOnceAndTheLastNoteWins) {
  ResetPlatform();
  EXPECT_FALSE(TakeNotedFailure());
  NoteFailure({Failure::PrinterOff, "printer", "off"});
  // No take comes between the two notes, so this one must replace the first, not queue behind it.
  NoteFailure({Failure::NoPrintService, "queue q", "no such queue"});
  auto noted = TakeNotedFailure();
  ASSERT_TRUE(noted);
  EXPECT_EQ(noted->kind, Failure::NoPrintService);
  EXPECT_EQ(FailureLine(*noted), "starledger: queue q: no such queue");
  // The take before has emptied the store, so one failure cannot be reported twice.
  EXPECT_FALSE(TakeNotedFailure());
}

TEST(RunFailure, AWarningFailsNothingAndSaysSo) {
  ResetPlatform();
  ReportWarning("pw", "others can read it");
  EXPECT_EQ(Fake().standardError, "starledger: pw: warning: others can read it\n");
}

}  // namespace

namespace {

// A fatal I/O error of a run without menus ends as a failure to write its
// target; without a target it is the menus' report with the error's number.
TEST(RunFailureDeathTest, AFatalIoErrorEndsAsAFailureToWriteTheTarget) {
  ResetPlatform();
  SetWriteTarget("r.txt");
  // The call runs in a child process, as it ends the process it runs in. The empty pattern matches
  // any output, so the status alone is checked.
  EXPECT_EXIT(FatalIoError(ENOSPC), testing::ExitedWithCode(74), "");
  // Clearing the target also keeps it from reaching tests that run later in this process.
  SetWriteTarget("");
  // Without a target the error number itself is the exit status, not 74.
  EXPECT_EXIT(FatalIoError(ENOSPC), testing::ExitedWithCode(ENOSPC), "");
}

}  // namespace
