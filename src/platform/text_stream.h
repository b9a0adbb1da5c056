#pragma once
// Text streams: the console, a listing's screen stream, report files, the
// printer, and memory (tests, benchmarks). Text is 8-bit bytes; lines end with
// CR LF. Every operation does nothing while an I/O error is pending and holds
// the error of its own failure (io_result.h). Console text is pushed out at
// every write; a file buffers, and a printer collects its job, until the
// stream is flushed or closed.

#include <string>
#include <string_view>

#include "platform/file_output.h"
#include "platform/printer.h"

enum class StreamKind { Closed, Console, File, Printer, Memory };

struct TextStream {
  StreamKind kind = StreamKind::Closed;
  OutputFile file;                             // File: the report file (file_output.h)
  PrintJobKind printJob = PrintJobKind::Text;  // Printer: raw bytes, a page or a listing
  PrintJobDescription printDescription;        // Printer: what the job is, for its title
  bool printerChecked = false;                 // Printer: the destination was found ready for this job
  bool gameText = false;                       // Console: a listing's stream, whose text holds the game's
  bool incomplete = false;                     // some text was not written: an error was pending
  std::string buffer;  // File: unwritten bytes; Printer: the job so far; Memory: all text
};

// The program's normal console output.
TextStream& Console();

// Unchecked operations: a failure stays pending.
void Write(TextStream& stream, std::string_view text);
void WriteLine(TextStream& stream, std::string_view text = {});

// Checked operations: a pending error ends the program with the fatal report.
void CheckedWrite(TextStream& stream, std::string_view text);
void CheckedWriteLine(TextStream& stream, std::string_view text = {});

// Pushes buffered text out: a file's buffer to the file, a printer's job so
// far to the print service as one job.
void Flush(TextStream& stream);

// Opens a stream of its own on the console ("CON").
void OpenConsoleStream(TextStream& stream);

// Opens a print job of `kind`, described by `job`, on the default printer.
// Nothing is sent until the first write, which checks that the printer is
// ready (EIO when it is not); Flush or Close submits what was written as one
// job.
void OpenPrinterStream(TextStream& stream, PrintJobKind kind, const PrintJobDescription& job);

// Opens the file `name`, as typed at the console (given to the file system as
// FileSystemName makes it), for writing; a regular file is replaced whole at
// the close (file_output.h). A failure is held as the pending error and
// leaves the stream closed. A name the guard refuses (guarded_files.h) fails
// with EACCES before anything is made or changed, and notes the failure
// (run_failure.h) with the game file's name. A file that is a terminal gets the text as the screen
// shows game text.
void CreateTextFile(TextStream& stream, const std::string& name);

// Opens an in-memory stream; its text collects in `buffer`.
void OpenMemoryStream(TextStream& stream);

// Flushes and closes; a printer stream submits its job. The stream is closed
// afterwards even when the flush failed. A file whose text did not all get
// written (an error was pending) is abandoned instead.
void Close(TextStream& stream);

// Closes without finishing: a file's earlier contents stay, a print job is
// dropped.
void Abandon(TextStream& stream);
