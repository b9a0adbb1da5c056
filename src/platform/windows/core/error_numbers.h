#pragma once
// Windows error codes as the C runtime's errno numbers, so "I/O error N !" and
// the fatal I/O error report read as on Unix: every number given here has the
// same number and text (strerror) in the C runtime as in glibc. Where Unix has
// a number of its own (a name too long, say), the C runtime's mapping is kept.

int ErrnoOfWindowsError(unsigned long windowsError);
