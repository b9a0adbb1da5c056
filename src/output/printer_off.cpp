/*
 * Takes a failed printer write's I/O result before asking on the console whether to go on.
 */
#include "output/printer_off.h"

#include "output/yes_no.h"
#include "platform/io_result.h"
#include "platform/text_stream.h"

bool PrinterWorkedOrProceed() {
  if (TakeIoResult() == 0) return true;
  WriteLine(Console(), "I/O error ! (printer may be turned off)");
  WriteLine(Console(), "Proceed ?");
  if (!AskYesNo()) ExitProgram(0);
  return false;
}
