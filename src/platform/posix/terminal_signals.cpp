#include "platform/terminal_signals.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/console.h"
#include "platform/screen_memory.h"
#include "platform/terminal_modes.h"

namespace {

void Unblock(int signal) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void OnEndingSignal(int signal) {
  ConsoleRestore();
  std::signal(signal, SIG_DFL);
  Unblock(signal);
  raise(signal);
  _exit(128 + signal);  // only if the signal did not end the process
}

void OnStopSignal(int signal) {
  int savedErrno = errno;
  PauseKeyMode();
  std::signal(signal, SIG_DFL);
  Unblock(signal);
  raise(signal);
  // Continued (SIGCONT has set the key mode again), or never stopped: a
  // process group without a shell to continue it ignores the stop.
  ResumeKeyMode();
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  errno = savedErrno;
}

void OnContinue(int) {
  int savedErrno = errno;
  ResumeKeyMode();
  // The shell wrote over the screen while the program was stopped.
  RedrawScreen(STDOUT_FILENO);
  errno = savedErrno;
}

void Catch(int signal, void (*handler)(int)) {
  struct sigaction previous = {};
  if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) return;
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

}  // namespace

void CatchTerminalSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) Catch(signal, OnEndingSignal);
  Catch(SIGTSTP, OnStopSignal);
  Catch(SIGCONT, OnContinue);
  std::signal(SIGPIPE, SIG_IGN);
}
