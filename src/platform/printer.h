#pragma once
// The system print service: the user's default print destination. The program
// links the POSIX implementation (platform/posix/printer.cpp), unit tests a fake.

#include <string_view>

// Whether the default destination is ready to take a job: a print service
// answers, a default destination exists, it is not stopped and accepts jobs.
// Bounded in time; never waits without end.
bool PrinterReady();

// Submits `bytes` as one job: raw (unchanged to the printer) or as plain
// text. Returns 0 or an errno value (EIO for a printer that is off).
int PrinterSubmit(std::string_view bytes, bool raw);
