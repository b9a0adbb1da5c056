/*
 * Runs one exchange in a forked child, which hands an int back over a pipe. The parent polls the
 * read end up to a deadline, then kills and reaps the child, so each started run needs one
 * AwaitServiceRun to free its descriptor and process.
 */
#include "platform/posix/service_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

long long NowMilliseconds() {
  timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The child's error; EIO when it ended without one or the deadline passed.
int ReadResult(int fd, int milliseconds) {
  // Fixed once on the monotonic clock: a poll cut short by a signal goes on with the time left,
  // not the full wait.
  long long deadline = NowMilliseconds() + milliseconds;
  for (;;) {
    long long left = deadline - NowMilliseconds();
    if (left <= 0) return EIO;
    pollfd result = {fd, POLLIN, 0};
    int ready = ::poll(&result, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return EIO;
    int error = EIO;
    ssize_t got = ::read(fd, &error, sizeof error);
    if (got < 0 && errno == EINTR) continue;
    // A child that died without a result gives end of file, so got is 0 and the answer EIO.
    return got == sizeof error ? error : EIO;
  }
}

}  // namespace

ServiceRun StartServiceRun() {
  ServiceRun run;
  int fds[2];
  if (::pipe(fds) != 0) return run;
  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return run;
  }
  run.pid = pid;
  if (pid == 0) {
    ::close(fds[0]);
    run.resultFd = fds[1];
  } else {
    ::close(fds[1]);
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    run.resultFd = fds[0];
  }
  return run;
}

void EndServiceRun(const ServiceRun& run, int error) {
  (void)!::write(run.resultFd, &error, sizeof error);
  ::_exit(0);
}

int AwaitServiceRun(const ServiceRun& run, int milliseconds) {
  if (run.pid < 0) return EIO;
  int error = ReadResult(run.resultFd, milliseconds);
  ::close(run.resultFd);
  // Done, or past the deadline: either way the child is not waited for.
  ::kill(run.pid, SIGKILL);
  // Reaps the child so that no zombie stays; a signal only restarts the wait.
  while (::waitpid(run.pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  return error;
}
