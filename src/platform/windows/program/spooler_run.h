#pragma once
// Every exchange with the print spooler runs on a worker thread under one
// deadline, as the POSIX build runs its exchanges in a child: under Wine the
// spooler hands jobs to CUPS, whose answers may trickle without end, and on
// Windows a driver or a network printer may hang. The program waits no
// longer than the deadline; a job the cut exchange had begun is cancelled
// (and a cut worker is left to end by itself).

#include <windows.h>

#include <atomic>
#include <string_view>

#include "platform/printer.h"
#include "platform/printer_outcome.h"

// What the worker runs (printer.cpp): the check of the default printer, and
// the submission of one job, which stores the spooler's id of the job in
// `job` as soon as it has one. Each tells the printer's name and any trouble
// in `outcome`.
bool SpoolerReady(PrinterOutcome& outcome);
int SpoolerSubmit(std::string_view bytes, PrintJobKind kind, const PrintJobDescription& description,
                  PrinterOutcome& outcome, std::atomic<DWORD>& job);
