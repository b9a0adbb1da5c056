#pragma once
// The console: the terminal the user works at. The program links its
// system's implementation (platform/posix/program/console.cpp, a terminal, or
// platform/windows/program/console.cpp, the Windows console, both over
// platform/console_flow.cpp); unit tests link a scripted fake.
//
// Text goes to the console through the text stream Console() (text_stream.h),
// which calls ConsoleWriteBytes; the functions here that write (screen control,
// echo of typed lines) do nothing while an I/O error is pending and hold the
// error of a failed write.

#include <cstddef>
#include <string>
#include <string_view>

#include "terminal/key.h"
#include "terminal/screen_rows.h"

// Sets the terminal up for single keys; called once at start.
void ConsoleInit();

// Sets the console up for a run that asks nothing (unattended reports): no
// key or line is ever read (a read ends the program as at the end of input),
// nothing is drawn, and the lines the program would show go to standard
// error, where a script's log keeps them. Called once at start, in place of
// ConsoleInit.
void ConsoleInitUnattended();

// Puts the terminal's modes back as they were before ConsoleInit. Safe to call
// more than once.
void ConsoleRestore();

// Ends the process with `status` (the terminal is restored already). On
// Windows a console of the program's own asks for a key first.
[[noreturn]] void ConsoleExit(int status);

// Writes text to the console; returns 0 or the errno of the failure. Its
// controls are the program's own; bytes 0x80..0xFF are shown as the code
// page 437 characters they are in a typed line, where the terminal's
// encoding has them.
int ConsoleWriteBytes(std::string_view text);

// Writes a line of game text (a listing's row, a planet's name in it): every
// byte shown as its code page 437 character, "?" where the terminal has
// none, so that no byte of a game file reaches the terminal as a control. A
// CR LF at its end is the line's end.
int ConsoleWriteGameText(std::string_view text);

// Writes game text as ConsoleWriteGameText shows it, to another terminal:
// a report file (file_output.h) that turned out to be one, open as `handle`.
int WriteGameTextTo(int handle, std::string_view text);

// Writes the fatal I/O error report line; when the console cannot take it,
// to standard error instead. Any failure is ignored.
void ConsoleWriteReport(std::string_view line);

// Holds the console's text back, to go out in one write: from ConsoleHold
// to ConsoleRelease every write to the console (text and screen controls)
// is kept and counted as written; ConsoleRelease writes what was kept, the
// failure of that write held as the pending I/O error. A read of the
// console, the report line and ConsoleRestore release first. For a screen
// of lines between two reads (the player menu, a listing's page): on a
// terminal each write is a wake-up of the terminal's reader. A system whose
// console keeps nothing back writes at once.
void ConsoleHold();
void ConsoleRelease();

// Reads one key without echo: a character, or a special key (arrow, function
// key, Home, ...) with its code, whole. At end of input the program writes
// "end of input" and ends with status 1. At a terminal, Ctrl-L here and in a
// typed line draws the screen again and is no key.
Key ReadKey();

// Reads one line with echo and line editing; the editor accepts at most
// `maxChars` characters. Enter ends the line (its line end is echoed).
std::string ReadLine(std::size_t maxChars);

// As ReadLine, but nothing of the entry is shown.
std::string ReadPassword(std::size_t maxChars);

// The name the file system knows for a file name read with ReadLine. A line
// typed at a UTF-8 terminal holds code page 437 characters (as the screen
// shows them) and goes back to UTF-8; other lines are the bytes that arrived
// (piped, or typed in another locale, whose screen shows those bytes) and
// stay as they are.
std::string FileSystemName(const std::string& typed);

// Whether keys are typed at a terminal; false when they come from a pipe or
// a file, where nobody waits to read the screen.
bool KeysAreTyped();

void ClearScreen();
void HighIntensity();
void LowIntensity();
void NormalAttribute();

// The console window's size as it is now (it may change while the program
// runs): 25 rows when unknown; no columns (no line wraps) when unknown or
// when the output is no window.
WindowSize ConsoleWindowSize();
