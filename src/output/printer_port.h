#pragma once
// printerPort: the program's raw printer stream, bound to the default print
// destination for the whole run. The printer initialisation and the analysis
// page write to it; each Flush submits what was written as one job.

struct TextStream;

TextStream& PrinterPort();

// Binds printerPort at start; nothing reaches the printer until a write.
void OpenPrinterPort();
