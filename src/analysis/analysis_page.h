#pragma once
// The analysis page: 18 lines of totals, averages and scores.

#include <cstdint>

struct AnalysisTotals;
struct ReportIo;
struct TextStream;

// Writes the page into `output` through the run's error state. The totals
// have their derived scores set (DeriveScores).
void WriteAnalysis(ReportIo& io, TextStream& output, std::int16_t turnNumber, const AnalysisTotals& totals);
