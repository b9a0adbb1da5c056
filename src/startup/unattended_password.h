#pragma once
// The password of an unattended run: the first line of the file named by
// --password-file, or else of the environment variable. Its text goes
// nowhere but to the gate: no message holds it.

#include <optional>
#include <string>

#include "platform/run_failure.h"

struct UnattendedRun;

struct GivenPassword {
  std::optional<std::string> entry;   // nothing when none was given
  std::optional<RunFailure> problem;  // a password file that cannot be read
};

// The first line of `text` as the gate takes a typed line: up to its line
// end, CR and other control characters dropped, at most the characters the
// prompt keeps.
std::string PasswordLine(std::string text);

// The first line of --password-file's file (a regular file, a pipe, a FIFO;
// UTF-8, or UTF-16 with its byte-order mark), with a warning line when
// others may read it; else of STARLEDGER_PASSWORD. Read while the start
// directory is current, so that a relative name means
// what it meant to the user.
GivenPassword ReadGivenPassword(const UnattendedRun& run);
