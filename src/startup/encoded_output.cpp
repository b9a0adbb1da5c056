/*
 * Settles where a report goes before the work starts, and writes the finished text there in one
 * piece afterwards. Opening fixes the encoding, the destination and the name shown in messages;
 * finishing relies on all three, so it must follow an opening that returned no failure.
 */
#include "startup/encoded_output.h"

#include <cerrno>

#include "platform/command_line_system.h"
#include "platform/io_result.h"
#include "platform/standard_output.h"

std::optional<RunFailure> OpenEncodedOutput(EncodedOutput& output, const std::string& name,
                                            ReportEncoding encoding) {
  output.encoding = encoding;
  output.standardOutput = name == "-" || SystemNamesStandardOutput(name);
  if (output.standardOutput) {
    output.name = "standard output";
    return std::nullopt;
  }
  output.name = name;
  CreateTextFile(output.file, name);
  if (int error = TakeIoResult(); error != 0) {
    // A failure already noted goes before the general one built from the error number.
    if (auto noted = TakeNotedFailure()) return noted;
    return RunFailure{Failure::CannotCreate, name, ErrorText(error)};
  }
  return std::nullopt;
}

std::optional<RunFailure> FinishEncodedOutput(EncodedOutput& output, std::string_view report) {
  const std::string text = EncodeReport(report, output.encoding);
  int error = 0;
  if (output.standardOutput) {
    error = WriteStandardOutput(text);
    if (error == EPIPE) ExitProgram(kClosedOutputStatus);
  } else {
    Write(output.file, text);
    Close(output.file);
    // Taken only after the close, so that an error in closing counts as well as one in writing.
    error = TakeIoResult();
  }
  if (error == 0) return std::nullopt;
  if (auto noted = TakeNotedFailure()) return noted;
  return RunFailure{Failure::WriteFailed, output.name, ErrorText(error)};
}
