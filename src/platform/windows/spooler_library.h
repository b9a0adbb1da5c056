#pragma once
// The print spooler's client library (winspool.drv), loaded at the first use
// of a printer, as the Unix build loads libcups: a program that never prints
// neither loads it nor makes the spooler look for printers at every start.

#include <windows.h>
#include <winspool.h>

// The few spooler functions the printer code calls.
struct SpoolerLibrary {
  decltype(&::GetDefaultPrinterW) getDefaultPrinter;
  decltype(&::OpenPrinterW) openPrinter;
  decltype(&::GetPrinterW) getPrinter;
  decltype(&::StartDocPrinterW) startDocPrinter;
  decltype(&::WritePrinter) writePrinter;
  decltype(&::EndDocPrinter) endDocPrinter;
  decltype(&::AbortPrinter) abortPrinter;
  decltype(&::ClosePrinter) closePrinter;
  decltype(&::SetJobW) setJob;
};

// The loaded library, or null when it or one of its functions is missing
// (then there is no printer). Loaded once.
const SpoolerLibrary* Spooler();

// The default printer opened; null when there is none or it cannot be opened.
HANDLE OpenDefaultPrinter(const SpoolerLibrary& spooler);
