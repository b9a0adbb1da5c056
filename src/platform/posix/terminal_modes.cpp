/*
 * Switches a terminal between the modes it was found in and one that hands over single key
 * presses, keeping both sets so that pausing and resuming need one tcsetattr call, which POSIX
 * allows in a signal handler.
 */
#include "platform/terminal_modes.h"

#include <termios.h>

#include <csignal>

namespace {

int terminalFd = -1;
termios savedModes;
termios keyModes;
volatile std::sig_atomic_t keyModeActive = 0;

}  // namespace

bool EnterKeyMode(int fd) {
  if (tcgetattr(fd, &savedModes) != 0) return false;
  keyModes = savedModes;
  // Ctrl-C, Ctrl-Z and Ctrl-\ keep their signals; the program handles them.
  keyModes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
  keyModes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | ISTRIP);
  keyModes.c_cc[VMIN] = 1;
  keyModes.c_cc[VTIME] = 0;
  terminalFd = fd;
  if (tcsetattr(fd, TCSANOW, &keyModes) != 0) return false;
  keyModeActive = 1;
  return true;
}

void LeaveKeyMode() {
  if (!keyModeActive) return;
  // Cleared before the modes go back: a signal arriving in between then finds ResumeKeyMode doing
  // nothing.
  keyModeActive = 0;
  tcsetattr(terminalFd, TCSANOW, &savedModes);
}

void PauseKeyMode() {
  if (keyModeActive) tcsetattr(terminalFd, TCSANOW, &savedModes);
}

void ResumeKeyMode() {
  if (keyModeActive) tcsetattr(terminalFd, TCSANOW, &keyModes);
}
