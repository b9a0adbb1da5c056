#pragma once
// Report type 7: the analysis page of the current player's empire.

#include "analysis/analysis_totals.h"

struct Game;
struct ReportIo;
struct TextStream;

// The planet, ship and starbase passes over the current player's data, and
// the scores derived from them.
AnalysisTotals ComputeAnalysisTotals(const Game& game);

// Asks for the output, runs the passes and writes the page. Never ends the
// program on an I/O error: it writes "i/o problem !" at its end instead and,
// at a terminal, waits for a key so that the line is seen.
void AnalysisReport(Game& game);

// Opens the page's own print job ("analysis" of the player and turn), as "P"
// at the report's question does.
void OpenAnalysisPrintJob(TextStream& page, const Game& game);

// The passes and the page, written into `output` (the console, a file or a
// print job) through `io`, as AnalysisReport writes them.
void WriteAnalysisReport(ReportIo& io, TextStream& output, const Game& game);
