#pragma once
// A number of a PDF content stream or dictionary: two decimals, correctly
// rounded (a tie to the even last digit), "-" before a negative value (also
// one that rounds to 0.00): the text printf's "%.2f" writes in the C locale,
// whatever locale is set. Written here, because the standard library's
// floating-point formatting links the maths library into the program, whose
// loading every start would pay for (docs/performance.md).

#include <string>

std::string PdfNumber(double value);
