#pragma once
// A text print job laid out on sheets for a page printer (paper/): shared by
// the Unix printer, which writes the sheets as a PDF, and the Windows one,
// which draws them.

#include <string_view>

#include "paper/page_layout.h"
#include "platform/printer.h"

// The job's lines (ended by CR LF), each byte as the code page 437 character
// it stands for, on sheets of `paper`; a listing's headings on every sheet.
PageLayout LayOutPrintJob(std::string_view bytes, PrintJobKind kind, PaperSize paper);

// The same, each sheet with the footer of `job` printed on `date`.
PageLayout LayOutPrintJob(std::string_view bytes, PrintJobKind kind, PaperSize paper,
                          const PrintJobDescription& job, std::string_view date);
