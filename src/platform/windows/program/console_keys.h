#pragma once
// The keys of the console's key events (platform/windows/program/console_keys.cpp).

#include <windows.h>

#include "terminal/key.h"

// The key of a console key event, if it is one: a character as its code page
// 437 byte; a special key with the code a PC keyboard gives it, from the one
// table every console uses (terminal/key_codes.h). Lone modifiers, Ctrl-L
// (the terminal's redraw, no key) and the Alt-number-pad keys that compose a
// character are none.
bool KeyOfEvent(const KEY_EVENT_RECORD& event, Key& key);
