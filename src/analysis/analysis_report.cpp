#include "analysis/analysis_report.h"

void AnalysisReport(Game&) {}
