#pragma once
// Report type 7: the analysis page of the current player's empire.

struct Game;

// Asks for the output, runs the passes and writes the page. Never ends the
// program on an I/O error: it writes "i/o problem !" at its end instead.
void AnalysisReport(Game& game);
