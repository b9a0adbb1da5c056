#pragma once
// The output of one planet listing: printer, a named file or the screen.

#include <cstdint>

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

// Asks where the listing goes and opens the sink there, with the recovery of a
// printer that is off ("Proceed ?") and of a file that cannot be created
// ("Try again ?"). Does not return when the user answers "N": the program ends.
OutputDevice SelectOutputDevice(ReportSink& sink, std::int16_t deviceChoices);
