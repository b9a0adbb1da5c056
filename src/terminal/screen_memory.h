#pragma once
// What the console showed since its screen was last cleared, kept so that the
// screen can be drawn again after the program was stopped and continued
// (Ctrl-Z, fg). Fixed storage for the page: a page never costs more memory.

#include <cstddef>
#include <string_view>

// Forgets the screen (it was cleared) and remembers `clearSequence` as the way
// to clear it before a redraw.
void ForgetScreen(std::string_view clearSequence);

// Remembers bytes written to the screen. What does not fit is dropped.
void RememberOnScreen(std::string_view bytes);

// What a redraw writes: the clear sequence (empty before the first clear),
// then the screen's bytes.
std::string_view RememberedClear();
std::string_view RememberedScreen();
