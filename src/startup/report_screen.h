#pragma once
// Reports for standard output at a terminal: `--output -` there shows each
// report on the screen as the menus show it, a page at a time with the
// listings' page prompt, each page as large as the window is when it
// begins. A pipe or a file as standard output, or keys from one, gets the
// report's bytes instead, unchanged.

struct UnattendedRun;

// Whether the run's reports are shown on the screen; its console is then
// the terminal's, set up for single keys (ConsoleInit).
bool ReportsOnScreen(const UnattendedRun& run);
