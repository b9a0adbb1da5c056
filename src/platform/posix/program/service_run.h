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

struct ServiceRun {
  pid_t pid = -1;  // 0 in the child; -1 when no child could be started
  int resultFd = -1;
};

struct ServiceOutcome {
  int error = 0;  // 0 or an errno value
  int job = 0;    // the print job the child made (TellServiceJob), 0 if none
};

ServiceRun StartServiceRun();

// In the child of a run: tells the program the id of a job the service has
// made, so that a job cut off by the deadline can still be settled.
void TellServiceJob(int job);

// In the child: hands `error` (0 or an errno value) to the program and ends.
[[noreturn]] void EndServiceRun(const ServiceRun& run, int error);

// In the program: the child's error, or EIO when the child could not start,
// failed, or did not finish within `milliseconds` (it is ended then, before
// this returns); with the job it told of.
ServiceOutcome AwaitServiceRun(const ServiceRun& run, int milliseconds);
