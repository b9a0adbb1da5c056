#include "platform/text_stream.h"

#include <cerrno>

#include "platform/console.h"
#include "platform/file_output.h"
#include "platform/io_result.h"
#include "platform/printer.h"
#include "platform/run_failure.h"

namespace {

// Files collect this much before a write(2), so a report costs a few calls.
constexpr std::size_t kFileBufferSize = std::size_t{64} * 1024;
// A file's buffer is made this large once: the line that fills it fits as
// well, so the buffer is never copied into a larger one.
constexpr std::size_t kFileBufferRoom = kFileBufferSize + std::size_t{4} * 1024;

TextStream StreamOf(StreamKind kind) {
  TextStream stream;
  stream.kind = kind;
  return stream;
}

TextStream consoleStream = StreamOf(StreamKind::Console);

void WriteFileBuffer(TextStream& stream) {
  if (int error = WriteOutputFile(stream.file.handle, stream.buffer); error != 0) {
    SetIoError(error);
    stream.incomplete = true;
  }
  stream.buffer.clear();
}

void SubmitPrinterJob(TextStream& stream) {
  if (stream.buffer.empty()) return;
  int error = PrinterSubmit(stream.buffer, stream.printJob, stream.printDescription);
  stream.buffer.clear();
  stream.printerChecked = false;
  if (error != 0) SetIoError(error);
}

}  // namespace

TextStream& Console() { return consoleStream; }

void Write(TextStream& stream, std::string_view text) {
  if (PendingIoError() != 0) {
    stream.incomplete = true;
    return;
  }
  switch (stream.kind) {
    case StreamKind::Closed: SetIoError(EBADF); return;
    case StreamKind::Console:
      if (int error = stream.gameText ? ConsoleWriteGameText(text) : ConsoleWriteBytes(text); error != 0)
        SetIoError(error);
      return;
    case StreamKind::File:
      if (stream.file.terminal) {
        // A terminal named as a file: nothing of the game reaches it as a control.
        if (int error = WriteGameTextTo(stream.file.handle, text); error != 0) SetIoError(error);
        return;
      }
      stream.buffer.append(text);
      if (stream.buffer.size() >= kFileBufferSize) WriteFileBuffer(stream);
      return;
    case StreamKind::Printer:
      // A printer that is off must fail at the write, not after a wait.
      if (!stream.printerChecked) {
        if (!PrinterReady()) {
          SetIoError(EIO);
          return;
        }
        stream.printerChecked = true;
      }
      stream.buffer.append(text);
      return;
    case StreamKind::Memory: stream.buffer.append(text); return;
  }
}

void WriteLine(TextStream& stream, std::string_view text) {
  if (stream.kind != StreamKind::Console) {
    Write(stream, text);
    Write(stream, "\r\n");
    return;
  }
  // The line and its end in one write(2): half of a session's console
  // writes were a lone CR LF.
  std::string line;
  line.reserve(text.size() + 2);
  line.append(text).append("\r\n");
  Write(stream, line);
}

void CheckedWrite(TextStream& stream, std::string_view text) {
  Write(stream, text);
  CheckIo();
}

void CheckedWriteLine(TextStream& stream, std::string_view text) {
  WriteLine(stream, text);
  CheckIo();
}

void Flush(TextStream& stream) {
  if (PendingIoError() != 0) return;
  if (stream.kind == StreamKind::File) WriteFileBuffer(stream);
  if (stream.kind == StreamKind::Printer) SubmitPrinterJob(stream);
}

void OpenConsoleStream(TextStream& stream) {
  stream = StreamOf(StreamKind::Console);
  // A listing's rows hold planet names: shown, never sent as controls.
  stream.gameText = true;
}

void OpenPrinterStream(TextStream& stream, PrintJobKind kind, const PrintJobDescription& job) {
  stream = StreamOf(StreamKind::Printer);
  stream.printJob = kind;
  stream.printDescription = job;
}

void CreateTextFile(TextStream& stream, const std::string& name) {
  stream = TextStream{};
  if (PendingIoError() != 0) return;
  const std::string path = FileSystemName(name);
  // A game file, refused there, is left untouched (file_output.h).
  if (int error = CreateOutputFile(path, stream.file); error != 0) {
    if (!stream.file.gameFile.empty())
      NoteFailure({Failure::CannotCreate, name,
                   "that is the game's " + stream.file.gameFile + "; reports never overwrite game files"});
    SetIoError(error);
    return;
  }
  stream.kind = StreamKind::File;
  if (!stream.file.terminal) stream.buffer.reserve(kFileBufferRoom);
}

void OpenMemoryStream(TextStream& stream) { stream = StreamOf(StreamKind::Memory); }

void Close(TextStream& stream) {
  Flush(stream);
  if (stream.kind == StreamKind::File) {
    // A report is replaced whole or not at all.
    if (stream.incomplete || PendingIoError() != 0) {
      Abandon(stream);
      return;
    }
    if (int error = CloseOutputFile(stream.file); error != 0) SetIoError(error);
  }
  if (stream.kind != StreamKind::Memory)
    stream = TextStream{};
  else
    stream.kind = StreamKind::Closed;
}

void Abandon(TextStream& stream) {
  if (stream.kind == StreamKind::File) AbandonOutputFile(stream.file);
  if (stream.kind != StreamKind::Memory)
    stream = TextStream{};
  else
    stream.kind = StreamKind::Closed;
}
