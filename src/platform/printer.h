#pragma once
// The system print service: the user's default print destination. The program
// links its system's implementation (platform/posix/program/printer.cpp through CUPS,
// platform/windows/program/printer.cpp through the print spooler), unit tests a fake.

#include <string_view>

#include "platform/print_job.h"

// Whether the default destination is ready to take a job: a print service
// answers, a default destination exists, it is not stopped and accepts jobs.
// Bounded in time; never waits without end.
bool PrinterReady();

// What a job holds: control bytes for the printer itself, a page of text
// (lines ending in CR LF), or a listing: text whose first two lines after
// the probe line are its column headings.
enum class PrintJobKind { Raw, Text, Listing };

// Submits `bytes` as one job of `kind`, titled as `job` says. A raw
// destination (one without a driver, or set to take raw jobs) gets the bytes
// unchanged. Any other is a page printer: text is laid out on its sheets,
// each with a footer naming the job (print_layout.h), and a raw job sends it
// nothing, since there is nothing to set up. Returns 0 or an errno value (EIO
// for a printer that is off).
int PrinterSubmit(std::string_view bytes, PrintJobKind kind, const PrintJobDescription& job);
