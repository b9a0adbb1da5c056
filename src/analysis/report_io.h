#pragma once
// The input and output of one run of the analysis report. The run keeps its
// own error state: each operation takes its I/O result at once, so nothing
// stays pending to end the program, and the first failure sets `failed`.
// While it is set, every further write and line read does nothing.

#include <cstddef>
#include <string>
#include <string_view>

struct TextStream;

struct ReportIo {
  bool failed = false;
  int error = 0;  // the error number of the first failure
};

void ReportWrite(ReportIo& io, TextStream& stream, std::string_view text);
void ReportWriteLine(ReportIo& io, TextStream& stream, std::string_view text = {});

// The typed line, at most `maxChars` characters; empty while `failed` is set.
std::string ReportReadLine(ReportIo& io, std::size_t maxChars);

// Creates the file `name`; the stream stays closed when it cannot be created
// or when `failed` is already set.
void ReportCreateFile(ReportIo& io, TextStream& stream, const std::string& name);

// Closes the page's stream, also after a failure: a created file, or a print
// job, which is submitted. What the stream still holds is dropped while
// `failed` is set.
void ReportClose(ReportIo& io, TextStream& stream);
