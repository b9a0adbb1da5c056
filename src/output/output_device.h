#pragma once
// The output of one planet listing: printer, a named file or the screen.

#include <cstdint>
#include <string>

#include "platform/text_stream.h"

enum class OutputDevice : std::int16_t { Printer = 1, File = 2, Screen = 3 };

struct ReportSink {
  TextStream stream;
  OutputDevice device = OutputDevice::Screen;
};

// `deviceChoices` 1 offers the printer or a file (the wide layouts); any other
// value also offers the screen.
constexpr std::int16_t kPrinterOrFile = 1;
constexpr std::int16_t kPrinterFileOrScreen = 2;

// Opens a print job for the listing, described by `job`, and writes its probe
// line, which fails when the printer is off. The result of both is left for
// the caller to take.
void OpenPrinterSink(ReportSink& sink, const PrintJobDescription& job);

// Creates (or empties) the listing's file `name`; the result is left for the
// caller to take.
void OpenFileSink(ReportSink& sink, const std::string& name);

// Asks where the listing goes and opens the sink there, with the recovery of a
// printer that is off ("Proceed ?") and of a file that cannot be created
// ("Try again ?"). A print job is described by `job`. Does not return when
// the user answers "N": the program ends.
OutputDevice SelectOutputDevice(ReportSink& sink, std::int16_t deviceChoices, const PrintJobDescription& job);
