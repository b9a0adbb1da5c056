#pragma once
// What each system's console (platform/<system>/console.cpp) supplies to the
// flow both share (platform/console_flow.cpp): the flow turns piped bytes into
// keys and lines, edits typed lines and writes the report lines; the system
// reads its own keyboard. Besides these, the flow uses KeysAreTyped and
// ConsoleWriteBytes (console.h) and WriteStandardError (standard_output.h).

#include <string>

#include "terminal/key.h"

// One key typed at the terminal or console, whole; only when KeysAreTyped().
// At end of input it returns no key: the program ends.
Key ReadTypedKey();

// Told of each key of a typed line: `line` as the editor keeps it after the
// key (`first` for a line's first key) and `echo`, what the editor shows for
// it. A system whose keys may type characters that the line's bytes cannot
// hold (Windows: those code page 437 lacks, kept as a stand-in) keeps them
// beside the line for FileSystemName and shows them itself: then it returns
// true, else false and the flow shows `echo`.
bool EchoTypedKey(const std::string& line, const std::string& echo, bool first);

// Appends what standard input holds to `bytes` when it is no terminal; false
// at its end.
bool ReadPipedBytes(std::string& bytes);

// Whether the last text written to the console left its line unfinished.
bool ConsoleLineIsOpen();

// Writes "end of input" as a report line and ends the program with status 1.
[[noreturn]] void EndOfInput();
