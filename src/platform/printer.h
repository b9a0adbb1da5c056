#pragma once
// The system print service: the user's default print destination. The program
// links its system's implementation (platform/posix/printer.cpp through CUPS,
// platform/windows/printer.cpp through the print spooler), unit tests a fake.

#include <string_view>

// Whether the default destination is ready to take a job: a print service
// answers, a default destination exists, it is not stopped and accepts jobs.
// Bounded in time; never waits without end.
bool PrinterReady();

// What a job holds: bytes that reach the printer unchanged (control
// sequences), or plain text that the destination may render.
enum class PrintJobKind { Raw, Text };

// Submits `bytes` as one job of `kind`. Returns 0 or an errno value (EIO for
// a printer that is off).
int PrinterSubmit(std::string_view bytes, PrintJobKind kind);
