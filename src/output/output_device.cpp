#include "output/output_device.h"

#include <string>

#include "output/printer_off.h"
#include "output/yes_no.h"
#include "platform/console.h"
#include "platform/io_result.h"

namespace {

// At most this much of a typed file name is kept.
constexpr std::size_t kFileNameLength = 79;

OutputDevice OpenPrinter(ReportSink& sink, const PrintJobDescription& job) {
  OpenPrinterSink(sink, job);
  // After "Y" the listing goes to the printer all the same.
  PrinterWorkedOrProceed();
  return OutputDevice::Printer;
}

OutputDevice OpenFile(ReportSink& sink) {
  for (;;) {
    Write(Console(), "Name:");
    std::string name = ReadLine(kFileNameLength);
    if (name.empty()) {
      // A console that failed reads nothing: end at its error rather than
      // asking for a name forever.
      CheckIo();
      continue;
    }
    OpenFileSink(sink, name);
    int error = TakeIoResult();
    if (error == 0) return OutputDevice::File;
    WriteLine(Console(), "I/O error " + std::to_string(error) + " !");
    WriteLine(Console(), "Try again ?");
    if (!AskYesNo()) ExitProgram(0);
  }
}

}  // namespace

void OpenPrinterSink(ReportSink& sink, const PrintJobDescription& job) {
  OpenPrinterStream(sink.stream, PrintJobKind::Listing, job);
  sink.device = OutputDevice::Printer;
  WriteLine(sink.stream);  // the probe line: a printer that is off fails here
}

void OpenFileSink(ReportSink& sink, const std::string& name) {
  CreateTextFile(sink.stream, name);
  sink.device = OutputDevice::File;
}

OutputDevice SelectOutputDevice(ReportSink& sink, std::int16_t deviceChoices,
                                const PrintJobDescription& job) {
  bool screenOffered = deviceChoices != kPrinterOrFile;
  CheckedWrite(Console(), screenOffered ? "Select output : (P)rinter, (F)ile or (S)creen "
                                        : "Select output : (P)rinter or (F)ile :");
  char choice = ReadChoiceKey(screenOffered ? "PFS" : "PF");
  CheckedWriteLine(Console());
  switch (choice) {
    case 'P': sink.device = OpenPrinter(sink, job); break;
    case 'F': sink.device = OpenFile(sink); break;
    default:
      OpenConsoleStream(sink.stream);
      sink.device = OutputDevice::Screen;
      break;
  }
  return sink.device;
}
