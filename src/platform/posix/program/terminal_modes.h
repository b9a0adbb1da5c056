#pragma once
// The terminal's modes while the program reads single keys: no line buffering,
// no echo, Enter arriving as CR, no flow control. The functions but
// EnterKeyMode are safe in signal handlers.

// Saves the modes of terminal `fd` and sets the key mode; false when `fd` is
// no terminal (nothing is changed then).
bool EnterKeyMode(int fd);

// Puts the saved modes back for good.
void LeaveKeyMode();

// Puts the saved modes back for a while (the program is being stopped) ...
void PauseKeyMode();

// ... and sets the key mode again (it is continued).
void ResumeKeyMode();
