#pragma once
// The key wait: the pause after a message of the player menu and after the
// analysis page on the screen.

// Waits for one key press and discards it.
void WaitKey();

// The pause after a message that the next clear screen would take away
// unread: a key wait where keys are typed at a terminal; with keys from a
// pipe or a file it goes on at once, so the next key still reaches the menu.
void WaitKeyAtTerminal();
