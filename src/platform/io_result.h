#pragma once
// The program's one pending I/O error. The first failed text operation on any
// stream (console, report file, printer) is held here until it is taken; while
// it is pending, further text reads and writes do nothing. A checked operation
// ends the program with the fatal I/O error report when an error is pending.

// The pending error number (an errno value), 0 when none is pending.
int PendingIoError();

// Holds `error` unless an earlier error is still pending.
void SetIoError(int error);

// Returns the pending error and clears it (0 when none was pending).
int TakeIoResult();

// Ends the program with the fatal I/O error report when an error is pending.
void CheckIo();

// Writes one console line naming `error` and its text, then ends the program
// with `error` as exit status.
[[noreturn]] void FatalIoError(int error);

// Ends the program with the fatal I/O error report when `error` says the
// process or the system has no file descriptor left (EMFILE, ENFILE): a file
// that could not be opened for that reason is not missing.
void EndWhenNoDescriptorIsLeft(int error);

// Writes the console line "Runtime error: out of memory" and ends the program
// with ENOMEM as exit status; installed as the allocation failure handler.
[[noreturn]] void OutOfMemory();

// Ends the program at once with `status`, the terminal restored. Nothing is
// flushed or released first. Every end of the program but a signal's comes here.
[[noreturn]] void ExitProgram(int status);
