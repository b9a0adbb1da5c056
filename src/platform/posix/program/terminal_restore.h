#pragma once
// What ending the program puts back on the terminal: the normal attribute
// after a highlighted one, a line end after an unfinished line, and the modes
// as they were found (terminal_modes.h). All of it is prepared while the
// program runs, so a signal handler puts it back with write(2) and tcsetattr
// alone.

#include <string_view>

// Keeps the sequence of the normal attribute for the screen `fd`, whatever
// its length. Called before the signals are caught.
void PrepareTerminalRestore(int fd, std::string_view normalSequence);

// Whether an attribute other than the normal one is set.
void NoteAttributeSet(bool set);

// Whether the last text written left its line unfinished.
void NoteLineOpen(bool open);
bool LineIsOpen();

// Puts the terminal back; safe to call more than once.
void RestoreTerminal();

// The same for a signal handler: async-signal-safe, and it never waits on
// terminal output that is stopped (Ctrl-S) or that nobody reads.
void RestoreTerminalFromSignal();
