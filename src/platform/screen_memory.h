#pragma once
// What the console showed since its screen was last cleared, kept so that the
// screen can be drawn again after the program was stopped and continued
// (Ctrl-Z, fg). Fixed storage: the redraw runs in a signal handler.

#include <cstddef>
#include <string_view>

// Forgets the screen (it was cleared) and remembers `clearSequence` as the way
// to clear it before a redraw.
void ForgetScreen(std::string_view clearSequence);

// Remembers bytes written to the screen. What does not fit is dropped.
void RememberOnScreen(std::string_view bytes);

// Clears the terminal on `fd` and writes the remembered bytes again. Uses only
// write(2): safe in a signal handler. Does nothing before the first clear.
void RedrawScreen(int fd);
