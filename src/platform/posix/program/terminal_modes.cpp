#include "platform/posix/program/terminal_modes.h"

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
  // No flow control: Ctrl-S would stop the output, and every later write,
  // until Ctrl-Q.
  keyModes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
  keyModes.c_cc[VMIN] = 1;
  keyModes.c_cc[VTIME] = 0;
  terminalFd = fd;
  if (tcsetattr(fd, TCSANOW, &keyModes) != 0) return false;
  keyModeActive = 1;
  return true;
}

void LeaveKeyMode() {
  if (!keyModeActive) return;
  // The modes first: a signal that comes in between restores them again.
  tcsetattr(terminalFd, TCSANOW, &savedModes);
  keyModeActive = 0;
}

void PauseKeyMode() {
  if (keyModeActive) tcsetattr(terminalFd, TCSANOW, &savedModes);
}

void ResumeKeyMode() {
  if (keyModeActive) tcsetattr(terminalFd, TCSANOW, &keyModes);
}
