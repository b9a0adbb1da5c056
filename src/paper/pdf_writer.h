#pragma once
// Laid-out pages as a PDF document: one page object a sheet, its lines in
// the standard Courier font (one of the fonts every PDF reader has, so none
// is embedded) with WinAnsiEncoding, so the text can be searched and copied.

#include <string>

#include "paper/page_layout.h"

// The byte that WinAnsiEncoding gives `character`; '?' for characters it has
// no place for.
char WinAnsiByte(char32_t character);

// The whole PDF file of `layout`.
std::string PdfDocument(const PageLayout& layout);
