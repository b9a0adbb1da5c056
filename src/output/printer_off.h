#pragma once
// The recovery of a printer that is off, after the listings' probe line and
// after the printer initialisation.

// Takes the I/O result of the printer write just made; true when it worked.
// Otherwise says "I/O error ! (printer may be turned off)" and asks
// "Proceed ?": "Y" returns false, "N" ends the program with status 0.
bool PrinterWorkedOrProceed();
