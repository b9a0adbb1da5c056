#pragma once
// A report of heading lines and rows in the listings' style: written whole
// to a file or the printer, and in pages to the screen with the headings at
// the top of every page, as the listings page: each page as large as the
// window when it begins, the page prompt below it, a row whole on a page.

#include <string>
#include <vector>

struct ReportSink;

// Writes `headings`, then `rows`, into `sink` (lines end in CR LF), then an
// empty line, and closes the sink. Writes are unchecked: the caller takes
// the result. On the screen, "q" at a page prompt ends the report there.
void WritePagedSheet(ReportSink& sink, const std::vector<std::string>& headings,
                     const std::vector<std::string>& rows);
