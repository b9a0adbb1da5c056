/*
 * Checks the run's options first, the terminal only if they allow the screen.
 */
#include "startup/report_screen.h"

#include "platform/standard_output.h"
#include "startup/unattended_options.h"

bool ReportsOnScreen(const UnattendedRun& run) {
  return !run.printer && ToStandardOutput(run) && StandardStreamsAreTerminal();
}
