/*
 * Builds a job's title from the parts it has, and a sheet's footer from that title and a date.
 */
#include "platform/print_job.h"

std::string PrintJobTitle(const PrintJobDescription& job) {
  std::string title = "starledger";
  if (!job.report.empty()) title += " " + job.report;
  if (job.player > 0) title += ", player " + std::to_string(job.player);
  // The turn depends on the report, not on its own value, so turn 0 is printed.
  if (!job.report.empty()) title += ", turn " + std::to_string(job.turn);
  return title;
}

std::string SheetFooterText(const PrintJobDescription& job, std::string_view date) {
  std::string text = PrintJobTitle(job);
  if (!date.empty()) text.append(", ").append(date);
  return text;
}
