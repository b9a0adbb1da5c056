#pragma once
// A report of an unattended run that is not written as it is made: one for
// standard output (--output -), or one in UTF-8 (--encoding utf-8). It is
// made in memory, then written whole in the run's encoding; a file is
// created before the report is made, so that a name that cannot be created
// fails before any work.

#include <optional>
#include <string>
#include <string_view>

#include "output/report_encoding.h"
#include "platform/run_failure.h"
#include "platform/text_stream.h"

struct EncodedOutput {
  ReportEncoding encoding = ReportEncoding::Cp437;
  bool standardOutput = false;
  std::string name;  // the file's name, or "standard output"
  TextStream file;   // the created file; closed for standard output
};

// Creates the file `name`, unless it is standard output ("-", or the
// system's name of it); the failure to create it, or nothing.
std::optional<RunFailure> OpenEncodedOutput(EncodedOutput& output, const std::string& name,
                                            ReportEncoding encoding);

// Writes `report` (its own bytes, as made) in the output's encoding and
// closes the file; the failure, or nothing. When standard output's reader
// has gone (`| head`), the program ends at once, quietly, with
// kClosedOutputStatus: nobody is left to want the rest.
std::optional<RunFailure> FinishEncodedOutput(EncodedOutput& output, std::string_view report);
