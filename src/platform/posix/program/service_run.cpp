#include "platform/posix/program/service_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>

namespace {

// What the child tells the program, one record a write (pipe writes this
// small arrive whole).
enum class Told : int { Job, Detail, Done, Waiting };
constexpr std::size_t kDetailBytes = 500;
struct Record {
  Told what;
  int value;  // Job: its id; Detail: the text's length; Done: the error
  char text[kDetailBytes];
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
    if (got != sizeof record) {
      outcome.vanished = got == 0;
      break;
    }
    if (record.what == Told::Job) outcome.job = record.value;
    if (record.what == Told::Detail)
      outcome.detail.assign(record.text, std::min<std::size_t>(record.value, kDetailBytes));
    if (record.what == Told::Done || record.what == Told::Waiting) {
      outcome.error = record.value;
      outcome.waiting = record.what == Told::Waiting;
      return outcome;
    }
  }
  outcome.error = EIO;
  return outcome;
}

// Reads `size` bytes whole; false at the end or on an error.
bool ReadWhole(int fd, void* into, std::size_t size) {
  auto* bytes = static_cast<char*>(into);
  while (size > 0) {
    ssize_t got = ::read(fd, bytes, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// Sends `size` bytes whole; false when the other end is gone (no SIGPIPE).
bool SendWhole(int fd, const void* from, std::size_t size) {
  const auto* bytes = static_cast<const char*>(from);
  while (size > 0) {
    ssize_t sent = ::send(fd, bytes, size, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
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

ServiceRun StartServiceRun(bool followUp) {
  ServiceRun run;
  int fds[2];
  if (::pipe(fds) != 0) return run;
  int follow[2] = {-1, -1};
  if (followUp && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, follow) != 0)
    follow[0] = follow[1] = -1;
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
    for (int fd : {fds[0], fds[1], follow[0], follow[1]})
      if (fd >= 0) ::close(fd);
    return run;
  }
  run.pid = pid;
  if (pid == 0) {
    ::close(fds[0]);
    run.resultFd = childResultFd = fds[1];
    if (follow[0] >= 0) ::close(follow[0]);
    run.followUpFd = follow[1];
  } else {
    ::close(fds[1]);
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    run.resultFd = fds[0];
    if (follow[1] >= 0) ::close(follow[1]);
    run.followUpFd = follow[0];
  }
  return run;
}

void TellServiceJob(int job) {
  Record record{Told::Job, job, {}};
  (void)!::write(childResultFd, &record, sizeof record);
}

void TellServiceDetail(std::string_view detail) {
  Record record{Told::Detail, 0, {}};
  std::size_t length = std::min(detail.size(), kDetailBytes);
  detail.copy(record.text, length);
  record.value = static_cast<int>(length);
  (void)!::write(childResultFd, &record, sizeof record);
}

void EndServiceRun(const ServiceRun& run, int error) {
  Record record{Told::Done, error, {}};
  (void)!::write(run.resultFd, &record, sizeof record);
  ::_exit(0);
}

std::string OfferFollowUp(const ServiceRun& run, int milliseconds) {
  if (run.followUpFd < 0) EndServiceRun(run, 0);
  Record record{Told::Waiting, 0, {}};
  (void)!::write(run.resultFd, &record, sizeof record);
  pollfd message = {run.followUpFd, POLLIN, 0};
  if (::poll(&message, 1, milliseconds) != 1) ::_exit(0);
  // The length first, then the message: the program sends both at once.
  std::uint32_t length = 0;
  if (!ReadWhole(run.followUpFd, &length, sizeof length)) ::_exit(0);
  std::string text(length, '\0');
  if (!ReadWhole(run.followUpFd, text.data(), length)) ::_exit(0);
  return text;
}

bool SendFollowUp(const ServiceRun& run, std::string_view message) {
  if (run.followUpFd < 0) return false;
  auto length = static_cast<std::uint32_t>(message.size());
  return SendWhole(run.followUpFd, &length, sizeof length) &&
         SendWhole(run.followUpFd, message.data(), message.size());
}

void EndServiceWait(const ServiceRun& run) {
  ::close(run.resultFd);
  if (run.followUpFd >= 0) ::close(run.followUpFd);
  ::kill(run.pid, SIGKILL);
  while (::waitpid(run.pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

ServiceOutcome AwaitServiceRun(const ServiceRun& run, int milliseconds) {
  if (run.pid < 0) return {EIO, 0, {}, false, false};
  ServiceOutcome outcome = ReadOutcome(run.resultFd, milliseconds);
  if (outcome.waiting) return outcome;
  ::close(run.resultFd);
  if (run.followUpFd >= 0) ::close(run.followUpFd);
  // Done, or past the deadline: either way the child is not waited for.
  ::kill(run.pid, SIGKILL);
  while (::waitpid(run.pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  return outcome;
}
