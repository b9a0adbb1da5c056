#pragma once
// The key wait: the pause after a message of the player menu and after the
// analysis page on the screen.

// Waits for one key press and discards it.
void WaitKey();
