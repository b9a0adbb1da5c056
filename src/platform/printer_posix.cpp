// Placeholder until the print service lands: no printer.
#include <cerrno>

#include "platform/printer.h"

bool PrinterReady() { return false; }
int PrinterSubmit(std::string_view, bool) { return EIO; }
