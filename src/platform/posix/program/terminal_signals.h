#pragma once
// Signals leave the terminal as it was found. Every signal whose default is
// to end the process restores the terminal (terminal_restore.h) and then ends
// the program by the same signal; SIGTSTP restores the modes before the stop,
// and SIGCONT sets the key mode again and leaves the program a wake-up to draw
// the screen again. The handlers do nothing else: they use prepared bytes,
// write(2), tcsetattr and the signal calls alone. Signals that are not at
// their default at start (ignored, or taken by a sanitizer) are left alone.
// SIGPIPE is ignored, so a console that went away is an I/O error; SIGXFSZ
// too, so a report beyond the file size limit fails its write (EFBIG).
// Core dumps are off for the whole run: memory holds the player's password.

void CatchTerminalSignals();

// Readable when a signal has left work for the program; -1 before
// CatchTerminalSignals or when no wake-up pipe could be made.
int SignalWakeDescriptor();

// Does the work the signals left: draws the screen again after a continue.
void HandleSignalWakes();
