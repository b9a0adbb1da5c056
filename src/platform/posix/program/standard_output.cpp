/*
 * Hands text straight to WriteAll on the standard descriptors, returning its result unchanged.
 */
#include "platform/standard_output.h"

#include <unistd.h>

#include "platform/posix/core/write_all.h"

int WriteStandardOutput(std::string_view text) { return WriteAll(STDOUT_FILENO, text); }

int WriteStandardError(std::string_view text) { return WriteAll(STDERR_FILENO, text); }

// A pipe or file on either side makes this false; standard error is not checked.
bool StandardStreamsAreTerminal() { return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1; }
