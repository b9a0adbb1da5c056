#pragma once
// Signals that end or stop the program leave the terminal as it was found:
// SIGINT, SIGTERM, SIGHUP and SIGQUIT restore the console, then end the
// program by the same signal; SIGTSTP restores the modes before the stop and
// SIGCONT sets the key mode again and draws the screen again. Signals ignored
// at start stay ignored.
// SIGPIPE is ignored, so a console that went away is an I/O error.

void CatchTerminalSignals();
