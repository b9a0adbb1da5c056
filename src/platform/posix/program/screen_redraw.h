#pragma once
// Drawing the screen again after Ctrl-L, and after the program was stopped
// and continued (Ctrl-Z, fg), from what terminal/screen_memory.h kept.

// Clears the terminal on `fd` and writes the remembered bytes again, with
// nothing but write(2), so a signal handler may call it. Does nothing
// before the first clear.
void RedrawScreen(int fd);
