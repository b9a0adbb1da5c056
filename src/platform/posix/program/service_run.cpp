#include "platform/posix/program/service_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace {

// What the child tells the program, one record a write (pipe writes this
// small arrive whole).
enum class Told : int { Job, Done };
struct Record {
  Told what;
  int value;
};

// The deadline is counted in slices of at most this: a slice that took longer
// (the program was stopped meanwhile) counts as this long.
constexpr int kSliceMilliseconds = 100;

// In the child: where its records go.
int childResultFd = -1;

long long NowMilliseconds() {
  timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The child's records until it is done; EIO when it ended without saying so
// or the deadline passed.
ServiceOutcome ReadOutcome(int fd, int milliseconds) {
  ServiceOutcome outcome;
  long long counted = 0;
  while (counted < milliseconds) {
    int slice = static_cast<int>(std::min<long long>(kSliceMilliseconds, milliseconds - counted));
    long long start = NowMilliseconds();
    pollfd result = {fd, POLLIN, 0};
    int ready = ::poll(&result, 1, slice);
    // CLOCK_MONOTONIC goes on while the process is stopped; a slice does not.
    counted += std::min<long long>(NowMilliseconds() - start, slice);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) break;
    if (ready == 0) continue;
    Record record{};
    ssize_t got = ::read(fd, &record, sizeof record);
    if (got < 0 && errno == EINTR) continue;
    if (got != sizeof record) break;
    if (record.what == Told::Job) outcome.job = record.value;
    if (record.what == Told::Done) {
      outcome.error = record.value;
      return outcome;
    }
  }
  outcome.error = EIO;
  return outcome;
}

// In the child, first thing: the default action for every signal and none
// blocked, so no handler of the program (which puts the terminal back) runs
// here; and the child ends when the program does.
void BecomeServiceChild(pid_t program) {
  struct sigaction standard = {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &standard, nullptr);
#ifdef __linux__
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The program may have ended before the line above.
  if (::getppid() != program) ::_exit(0);
#else
  (void)program;
#endif
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace

ServiceRun StartServiceRun() {
  ServiceRun run;
  int fds[2];
  if (::pipe(fds) != 0) return run;
  // Every signal waits until the child has dropped the program's handlers.
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  sigprocmask(SIG_SETMASK, &all, &before);
  pid_t program = ::getpid();
  pid_t pid = ::fork();
  if (pid == 0) BecomeServiceChild(program);
  if (pid != 0) sigprocmask(SIG_SETMASK, &before, nullptr);
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return run;
  }
  run.pid = pid;
  if (pid == 0) {
    ::close(fds[0]);
    run.resultFd = childResultFd = fds[1];
  } else {
    ::close(fds[1]);
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    run.resultFd = fds[0];
  }
  return run;
}

void TellServiceJob(int job) {
  Record record{Told::Job, job};
  (void)!::write(childResultFd, &record, sizeof record);
}

void EndServiceRun(const ServiceRun& run, int error) {
  Record record{Told::Done, error};
  (void)!::write(run.resultFd, &record, sizeof record);
  ::_exit(0);
}

ServiceOutcome AwaitServiceRun(const ServiceRun& run, int milliseconds) {
  if (run.pid < 0) return {EIO, 0};
  ServiceOutcome outcome = ReadOutcome(run.resultFd, milliseconds);
  ::close(run.resultFd);
  // Done, or past the deadline: either way the child is not waited for.
  ::kill(run.pid, SIGKILL);
  while (::waitpid(run.pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  return outcome;
}
