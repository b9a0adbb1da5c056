#pragma once
// One exchange with the print service, run in a child process under one
// deadline. libcups restarts its timeouts with every byte that arrives, so a
// service that trickles its answers would hold the program without end; the
// child is ended when the deadline passes, however busy the connection is.
//
//   ServiceRun run = StartServiceRun();
//   if (run.pid == 0) EndServiceRun(run, Exchange());  // the child
//   ServiceOutcome outcome = AwaitServiceRun(run, kDeadlineMilliseconds);
//
// The child keeps none of the program's signal handlers (a signal that ends
// it never touches the terminal the program shares with it) and ends with
// the program. Time the program spends stopped (Ctrl-Z) does not count
// against the deadline.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

struct ServiceRun {
  pid_t pid = -1;  // 0 in the child; -1 when no child could be started
  int resultFd = -1;
  int followUpFd = -1;  // a run started for a follow-up: the program's message goes here
};

struct ServiceOutcome {
  int error = 0;          // 0 or an errno value
  int job = 0;            // the print job the child made (TellServiceJob), 0 if none
  std::string detail;     // the child's last TellServiceDetail, empty if none
  bool waiting = false;   // the child offered a follow-up and waits for it (OfferFollowUp)
  bool vanished = false;  // the child ended before its deadline without a word
};

// With `followUp`, the child may stay after its exchange and take a second
// one on the same connection (OfferFollowUp, SendFollowUp): a job submitted
// right after its printer's check then costs no second child, connection
// and destination query.
ServiceRun StartServiceRun(bool followUp = false);

// In the child of a run: tells the program the id of a job the service has
// made, so that a job cut off by the deadline can still be settled.
void TellServiceJob(int job);

// In the child of a run: tells the program a line of what the exchange found
// (at most a few hundred bytes; a later one replaces it).
void TellServiceDetail(std::string_view detail);

// In the child: hands `error` (0 or an errno value) to the program and ends.
[[noreturn]] void EndServiceRun(const ServiceRun& run, int error);

// In the child of a run started for a follow-up, its exchange done and found
// well: tells the program so (as EndServiceRun(run, 0) would) and waits at
// most `milliseconds` for the program's message, which it returns; the
// child ends when none comes.
std::string OfferFollowUp(const ServiceRun& run, int milliseconds);

// In the program: the child's error, or EIO when the child could not start,
// failed, or did not finish within `milliseconds` (it is ended then, before
// this returns); with the job it told of. A child that offered a follow-up
// is left waiting for it (`waiting`): SendFollowUp, then AwaitServiceRun
// again, or EndServiceWait.
ServiceOutcome AwaitServiceRun(const ServiceRun& run, int milliseconds);

// In the program: hands `message` to a child that waits for a follow-up;
// false when it is gone (its wait ended).
bool SendFollowUp(const ServiceRun& run, std::string_view message);

// In the program: ends a child that waits for a follow-up and is not
// given one.
void EndServiceWait(const ServiceRun& run);
