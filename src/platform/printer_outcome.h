#pragma once
// What the last exchange with the print service found: why a printer counts
// as off, or where a job went. The menus say only that the printer may be
// turned off; an unattended run names the queue and the reason in its one
// line and tells the failures apart by their status.

#include <string>
#include <string_view>

#include "platform/run_failure.h"

enum class PrinterTrouble {
  None,            // ready, or the job was accepted
  NoPrintLibrary,  // the system's print library is not installed
  NoService,       // no print service at its address (nothing listens there)
  ServiceSilent,   // a print service that did not answer in time
  NoDefaultQueue,  // the service has no default destination, and none is set
  NoSuchQueue,     // the queue named (PRINTER, LPDEST, lpoptions) does not exist
  Stopped,         // the queue is stopped (or the printer offline, paused)
  NotAccepting,    // the queue does not accept jobs
  Refused,         // the service refused the job
  MayStillPrint,   // the job was made, but whether it prints is not known
};

struct PrinterOutcome {
  PrinterTrouble trouble = PrinterTrouble::None;
  std::string queue;    // the destination, when known
  std::string origin;   // where its name came from: PRINTER, LPDEST, lpoptions;
                        // empty for the print service's default
  std::string service;  // the print service's address
  int job = 0;          // the job the service made, 0 when none is known
};

// The outcome of the last PrinterReady or PrinterSubmit (printer.h); each
// system's printer keeps it.
const PrinterOutcome& LastPrinterOutcome();

// The unattended run's failure: "print queue office (from PRINTER)" and "no
// such queue"; of the kind of a queue or a service that is not there (69), a
// printer that is off (75: try again later), or a job that failed or may
// still print (74: a retry could print it twice).
RunFailure PrinterFailure(const PrinterOutcome& outcome);

// An outcome as one line of text and back, as a print service's child
// process tells it to the program.
std::string EncodePrinterOutcome(const PrinterOutcome& outcome);
PrinterOutcome DecodePrinterOutcome(std::string_view text);
