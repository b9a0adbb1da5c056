#pragma once
// How a report's text reaches a file or standard output: as its own bytes
// (code page 437, CR LF: what the game's players have always had), or as
// UTF-8 with LF line ends, for grep, less and the tools of today.

#include <string>
#include <string_view>

enum class ReportEncoding { Cp437, Utf8 };

// `report` (code page 437 bytes, CR LF) in `encoding`: unchanged for Cp437;
// for Utf8 each byte from 0x80 on as its character, CR LF as LF. Control
// bytes stay as they are, as in the report's own bytes.
std::string EncodeReport(std::string_view report, ReportEncoding encoding);

// Text already in UTF-8 (an export's) with its CR LF line ends as LF.
std::string WithLineFeeds(std::string_view text);
