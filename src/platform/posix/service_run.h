#pragma once
// One exchange with the print service, run in a child process under one
// deadline. libcups restarts its timeouts with every byte that arrives, so a
// service that trickles its answers would hold the program without end; the
// child is ended when the deadline passes, however busy the connection is.
//
//   ServiceRun run = StartServiceRun();
//   if (run.pid == 0) EndServiceRun(run, Exchange());  // the child
//   int error = AwaitServiceRun(run, kDeadlineMilliseconds);

#include <sys/types.h>

struct ServiceRun {
  pid_t pid = -1;  // 0 in the child; -1 when no child could be started
  int resultFd = -1;
};

ServiceRun StartServiceRun();

// In the child: hands `error` (0 or an errno value) to the program and ends.
[[noreturn]] void EndServiceRun(const ServiceRun& run, int error);

// In the program: the child's error, or EIO when the child could not start,
// failed, or did not finish within `milliseconds` (it is ended then).
int AwaitServiceRun(const ServiceRun& run, int milliseconds);
