#pragma once
// The terminal's encoding, from the locale (platform/posix/program/terminal_locale.cpp):
// how typed characters arrive and how the program's text shows.

#include "terminal/key_decoder.h"
#include "terminal/terminal_text.h"

struct TerminalLocale {
  KeyCharset keys;
  TerminalText text;
};

// Loads the locale the environment names (LC_ALL, LC_CTYPE, LANG) and learns
// its encoding: UTF-8; another one the system converts (mbrtowc, iconv); or
// bytes as they stand. A name that says UTF-8 counts as UTF-8 even when the
// locale is not installed. The C locale is in force again afterwards: the
// rest of the program works on 8-bit bytes.
TerminalLocale LoadTerminalLocale();
