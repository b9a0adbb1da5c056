#pragma once

// Waits for one key press and discards it.
void WaitKey();
