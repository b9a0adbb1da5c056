#pragma once
// The print spooler's client library (winspool.drv), loaded at the first use
// of a printer, as the Unix build loads libcups: a program that never prints
// neither loads it nor makes the spooler look for printers at every start.

#include <windows.h>
#include <winspool.h>

#include <string>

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

// The default printer's name; empty when there is none.
std::wstring DefaultPrinter(const SpoolerLibrary& spooler);

// The printer `name` opened; null when it cannot be (or the name is empty).
HANDLE OpenPrinterNamed(const SpoolerLibrary& spooler, std::wstring& name);

// The few GDI functions that draw pages on a printer (gdi32.dll), loaded
// with the spooler's for the same reason.
struct PrintGdiLibrary {
  decltype(&::CreateDCW) createDC;
  decltype(&::DeleteDC) deleteDC;
  decltype(&::GetDeviceCaps) getDeviceCaps;
  decltype(&::StartDocW) startDoc;
  decltype(&::StartPage) startPage;
  decltype(&::EndPage) endPage;
  decltype(&::EndDoc) endDoc;
  decltype(&::AbortDoc) abortDoc;
  decltype(&::CreateFontW) createFont;
  decltype(&::SelectObject) selectObject;
  decltype(&::DeleteObject) deleteObject;
  decltype(&::SetTextAlign) setTextAlign;
  decltype(&::TextOutW) textOut;
};

// Loaded once; null when gdi32.dll or one of its functions is missing.
const PrintGdiLibrary* PrintGdi();
