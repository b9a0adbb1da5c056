#include "platform/posix/program/terminal_signals.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <cerrno>
#include <csignal>

#include "platform/file_output.h"
#include "platform/posix/program/screen_redraw.h"
#include "platform/posix/program/terminal_modes.h"
#include "platform/posix/program/terminal_restore.h"

namespace {

// Signals whose default is to end the process (the real-time ones are added
// in CatchTerminalSignals). SIGKILL cannot be caught.
constexpr int kEndingSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,  SIGFPE, SIGUSR1,
    SIGSEGV,   SIGUSR2, SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
#ifdef SIGLOST
    SIGLOST,
#endif
};

int wakePipe[2] = {-1, -1};
volatile std::sig_atomic_t continued = 0;

void Unblock(int signal) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

struct sigaction ActionOf(void (*handler)(int), bool blockOthers) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  if (blockOthers)
    sigfillset(&action.sa_mask);
  else
    sigemptyset(&action.sa_mask);
  return action;
}

void SetHandler(int signal, void (*handler)(int), bool blockOthers) {
  struct sigaction action = ActionOf(handler, blockOthers);
  sigaction(signal, &action, nullptr);
}

// Every other signal stays blocked meanwhile (the handler's mask), SIGTTOU
// too, so the restore goes through even from the background.
void OnEndingSignal(int signal) {
  RestoreTerminalFromSignal();
  RemoveUnfinishedOutputFiles();
  SetHandler(signal, SIG_DFL, false);
  Unblock(signal);
  raise(signal);
  _exit(128 + signal);  // only if the signal did not end the process
}

void OnStopSignal(int signal) {
  int savedErrno = errno;
  PauseKeyMode();
  SetHandler(signal, SIG_DFL, false);
  Unblock(signal);
  raise(signal);
  // Continued (SIGCONT has set the key mode again), or never stopped: a
  // process group without a shell to continue it ignores the stop.
  ResumeKeyMode();
  SetHandler(signal, OnStopSignal, false);
  errno = savedErrno;
}

void OnContinue(int /*signal*/) {
  int savedErrno = errno;
  ResumeKeyMode();
  continued = 1;
  if (wakePipe[1] >= 0) (void)!::write(wakePipe[1], "c", 1);  // a full pipe has a wake-up already
  errno = savedErrno;
}

bool AtDefault(const struct sigaction& action) {
  return action.sa_handler == SIG_DFL && (action.sa_flags & SA_SIGINFO) == 0;
}

// Puts `handler` on `signal` unless the program was given it with another
// disposition (a shell's SIG_IGN, for one), which is then put back. One call
// sets the handler and reads what it replaced, where asking first took two
// for every signal (docs/performance.md); CatchTerminalSignals blocks the
// signals meanwhile, so none reaches a handler it was not meant for.
void Catch(int signal, void (*handler)(int), bool blockOthers) {
  struct sigaction action = ActionOf(handler, blockOthers);
  struct sigaction before = {};
  if (sigaction(signal, &action, &before) == 0 && !AtDefault(before)) sigaction(signal, &before, nullptr);
}

void ForbidCoreDumps() {
  rlimit none = {0, 0};
  setrlimit(RLIMIT_CORE, &none);
#ifdef __linux__
  // A core pipe of the system ignores the limit.
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
}

#ifdef __linux__
// Both ends close on exec and never block, set as the pipe is made.
void OpenWakePipe() {
  if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
}
#else
void OpenWakePipe() {
  if (::pipe(wakePipe) != 0) {
    wakePipe[0] = wakePipe[1] = -1;
    return;
  }
  for (int fd : wakePipe) {
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
}
#endif

}  // namespace

void CatchTerminalSignals() {
  ForbidCoreDumps();
  OpenWakePipe();
  sigset_t every;
  sigset_t given;
  sigfillset(&every);
  sigprocmask(SIG_BLOCK, &every, &given);
  for (int signal : kEndingSignals) Catch(signal, OnEndingSignal, true);
#ifdef SIGRTMIN
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) Catch(signal, OnEndingSignal, true);
#endif
  Catch(SIGTSTP, OnStopSignal, false);
  Catch(SIGCONT, OnContinue, false);
  // A signal that came meanwhile now meets the disposition it was meant for.
  sigprocmask(SIG_SETMASK, &given, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

int SignalWakeDescriptor() { return wakePipe[0]; }

void HandleSignalWakes() {
  char bytes[64];
  while (wakePipe[0] >= 0 && ::read(wakePipe[0], bytes, sizeof bytes) > 0) {
  }
  if (continued) {
    continued = 0;
    // The shell wrote over the screen while the program was stopped.
    RedrawScreen(STDOUT_FILENO);
  }
}
