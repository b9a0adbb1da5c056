/*
 * Turns report text into the bytes to be delivered, in one pass that drops a CR only when an LF
 * follows it directly.
 */
#include "output/report_encoding.h"

#include "terminal/cp437.h"

std::string EncodeReport(std::string_view report, ReportEncoding encoding) {
  if (encoding == ReportEncoding::Cp437) return std::string(report);
  std::string text;
  text.reserve(report.size() + report.size() / 8);
  for (std::size_t i = 0; i < report.size(); ++i) {
    auto byte = static_cast<unsigned char>(report[i]);
    // The bound keeps a CR at the very end of the text; in CR CR LF only the second CR goes.
    if (byte == '\r' && i + 1 < report.size() && report[i + 1] == '\n') continue;
    if (byte < 0x80)
      text.push_back(static_cast<char>(byte));
    else
      text.append(Utf8Of(Cp437Character(byte)));
  }
  return text;
}

std::string WithLineFeeds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out.push_back(text[i]);
  return out;
}
