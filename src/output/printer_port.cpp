/*
 * Shares one raw printer stream, which OpenPrinterPort binds before use.
 */
#include "output/printer_port.h"

#include "platform/text_stream.h"

namespace {
TextStream printerPort;
}

TextStream& PrinterPort() { return printerPort; }

void OpenPrinterPort() { OpenPrinterStream(printerPort, /*raw=*/true); }
