#include "platform/posix/program/service_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

// Each test forks a child that ends by itself: death tests by hand, in a
// *DeathTest suite (CTest's label "death").
TEST(ServiceRunDeathTest, TheChildsErrorAndJobComeBack) {
  ServiceRun run = StartServiceRun();
  ASSERT_GE(run.pid, 0);
  if (run.pid == 0) {
    TellServiceJob(7);
    TellServiceDetail("queue\tledger");
    EndServiceRun(run, ENOSPC);
  }
  ServiceOutcome outcome = AwaitServiceRun(run, 10000);
  EXPECT_EQ(outcome.error, ENOSPC);
  EXPECT_EQ(outcome.job, 7);
  EXPECT_EQ(outcome.detail, "queue\tledger");
  EXPECT_FALSE(outcome.waiting);
  EXPECT_FALSE(outcome.vanished);
}

TEST(ServiceRunDeathTest, AChildPastTheDeadlineIsEndedAndAChildThatEndsMuteHasVanished) {
  ServiceRun slow = StartServiceRun();
  ASSERT_GE(slow.pid, 0);
  if (slow.pid == 0) {
    TellServiceJob(3);
    ::sleep(60);
    EndServiceRun(slow, 0);
  }
  ServiceOutcome cut = AwaitServiceRun(slow, 300);
  EXPECT_EQ(cut.error, EIO);
  EXPECT_EQ(cut.job, 3);
  EXPECT_FALSE(cut.vanished);

  ServiceRun mute = StartServiceRun();
  ASSERT_GE(mute.pid, 0);
  if (mute.pid == 0) ::_exit(0);
  ServiceOutcome gone = AwaitServiceRun(mute, 10000);
  EXPECT_EQ(gone.error, EIO);
  EXPECT_TRUE(gone.vanished);
}

TEST(ServiceRunDeathTest, AFollowUpReachesTheChildThatWaitsForIt) {
  ServiceRun run = StartServiceRun(/*followUp=*/true);
  ASSERT_GE(run.pid, 0);
  if (run.pid == 0) {
    std::string message = OfferFollowUp(run, 10000);
    TellServiceDetail(message);
    EndServiceRun(run, 0);
  }
  ServiceOutcome offered = AwaitServiceRun(run, 10000);
  ASSERT_TRUE(offered.waiting);
  EXPECT_EQ(offered.error, 0);
  // Larger than a socket's buffer: the child reads while it is sent.
  std::string message(300000, 'j');
  message += "end";
  ASSERT_TRUE(SendFollowUp(run, message));
  ServiceOutcome done = AwaitServiceRun(run, 10000);
  EXPECT_FALSE(done.waiting);
  EXPECT_EQ(done.error, 0);
  // The detail keeps its first few hundred bytes.
  EXPECT_EQ(done.detail, message.substr(0, done.detail.size()));
  EXPECT_GT(done.detail.size(), 100u);
}

TEST(ServiceRunDeathTest, AChildWhoseWaitEndedTakesNoFollowUp) {
  ServiceRun run = StartServiceRun(/*followUp=*/true);
  ASSERT_GE(run.pid, 0);
  if (run.pid == 0) {
    OfferFollowUp(run, 50);
    EndServiceRun(run, 0);  // never reached: no follow-up came
  }
  ASSERT_TRUE(AwaitServiceRun(run, 10000).waiting);
  ::usleep(300000);
  // Either the message cannot be sent, or the child ends without a word.
  if (SendFollowUp(run, "late")) {
    ServiceOutcome outcome = AwaitServiceRun(run, 10000);
    EXPECT_TRUE(outcome.vanished);
    EXPECT_EQ(outcome.error, EIO);
  } else {
    EndServiceWait(run);
  }
}

TEST(ServiceRunDeathTest, AWaitingChildThatIsNotNeededIsEnded) {
  ServiceRun run = StartServiceRun(/*followUp=*/true);
  ASSERT_GE(run.pid, 0);
  if (run.pid == 0) {
    OfferFollowUp(run, 60000);
    EndServiceRun(run, 0);
  }
  ASSERT_TRUE(AwaitServiceRun(run, 10000).waiting);
  EndServiceWait(run);
  // Ended and waited for: no child of that id is left.
  EXPECT_EQ(::kill(run.pid, 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

}  // namespace
