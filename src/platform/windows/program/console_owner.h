#pragma once
// A console of the program's own, made for it when it was started from
// Explorer or a shortcut, closes with the program: whatever ends it (but
// Ctrl-C, Ctrl-Break or a closed window, which end at once), the player first
// gets a line asking for a key, so the last words stay readable.

// Asks for a key and waits for it when the console holds this process
// alone and the keys come from it; otherwise (started from a console, keys
// from a pipe or a file) returns at once.
void WaitForKeyOnOwnConsole();
