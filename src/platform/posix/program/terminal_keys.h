#pragma once
// The terminal's own key strings, from its terminfo entry
// (platform/posix/program/terminal_keys.cpp).

#include <vector>

#include "terminal/key_decoder.h"

// Every key string (each capability whose name begins with "k", standard or
// the entry's own) of the terminal `term` names (TERM's when null); none
// when it is unknown. TERM's entry is taken from the
// screen's (screen_control.h) when that is set up, not read again.
std::vector<KeyString> TerminalKeyStrings(const char* term);
