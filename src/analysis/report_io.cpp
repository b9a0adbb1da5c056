/*
 * Passes text-stream calls through a shared ReportIo: once a failure is recorded the wrappers
 * return early, except closing, which still runs and chooses how the stream ends.
 */
#include "analysis/report_io.h"

#include "platform/console.h"
#include "platform/io_result.h"
#include "platform/text_stream.h"

namespace {

void TakeResult(ReportIo& io) {
  int error = TakeIoResult();
  if (error == 0) return;
  io.failed = true;
  // Closing after a failed write can fail too; error 5 followed by 9 stays 5.
  if (io.error == 0) io.error = error;
}

}  // namespace

void ReportWrite(ReportIo& io, TextStream& stream, std::string_view text) {
  if (io.failed) return;
  Write(stream, text);
  TakeResult(io);
}

void ReportWriteLine(ReportIo& io, TextStream& stream, std::string_view text) {
  if (io.failed) return;
  WriteLine(stream, text);
  TakeResult(io);
}

std::string ReportReadLine(ReportIo& io, std::size_t maxChars) {
  if (io.failed) return {};
  std::string line = ReadLine(maxChars);
  // The read that fails still returns ReadLine's text, so only `failed` tells failure from an
  // empty line.
  TakeResult(io);
  return line;
}

void ReportCreateFile(ReportIo& io, TextStream& stream, const std::string& name) {
  if (io.failed) return;
  CreateTextFile(stream, name);
  TakeResult(io);
}

void ReportClose(ReportIo& io, TextStream& stream) {
  // A page cut short replaces no earlier file.
  if (io.failed)
    Abandon(stream);
  else
    Close(stream);
  TakeResult(io);
}
