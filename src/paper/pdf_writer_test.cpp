/*
 * Checks the PDF as text: PdfDocument turns small hand-made layouts into a string, and the tests
 * search it or follow its own offsets as a reader would. TwoPages supplies the layout for most of
 * them, with an escape, an empty line and a letter beyond ASCII in its text. The structural tests
 * recompute offsets and stream lengths from the output, while the golden test fixes a complete
 * small file byte for byte.
 */
#include "paper/pdf_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Filled in by hand, so these tests do not depend on how LayOutReport chooses its numbers.
// `footers` stays empty, which means no footer is drawn.
PageLayout TwoPages() {
  PageLayout layout;
  layout.pageWidth = 792;
  layout.pageHeight = 612;
  layout.fontSize = 7.5;
  layout.advance = 4.5;
  layout.leading = 9;
  layout.left = 36;
  layout.firstBaseline = 43.5;
  layout.linesPerPage = 3;
  layout.pages = {{U"first (a) \\ b", U"", U"L\u00F6vmark"}, {U"second"}};
  return layout;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  // The search resumes one character after each match, so overlapping matches would count too.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

TEST(WinAnsiByte, LettersOfTheEncodingAndAQuestionMarkForTheRest) {
  struct Case {
    char32_t character;
    unsigned char byte;
  };
  // The cases take in both ranges that map to themselves and the first and last table slots, 0x80
  // and 0x9F. 0x81 as a character gives '?', although the same number is a slot in the table,
  // because that slot is unused.
  const Case cases[] = {
      {U'A', 'A'},    {U'~', '~'},    {0xE4, 0xE4},   {0xC9, 0xC9},  {0xA0, 0xA0}, {0x0192, 0x83},
      {0x20AC, 0x80}, {0x0178, 0x9F}, {0x2022, 0x95}, {0x2591, '?'}, {0xFF, 0xFF}, {0x03B1, '?'},
      {0x7F, '?'},    {0x01, '?'},    {0x81, '?'},    {0x263A, '?'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<unsigned char>(WinAnsiByte(c.character)), c.byte)
        << std::hex << static_cast<unsigned>(c.character);
  }
}

TEST(PdfDocument, OneCourierPagePerSheetWithItsLinesInOrder) {
  std::string pdf = PdfDocument(TwoPages());
  EXPECT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
  EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
  // The space at the end keeps the page tree's "/Type /Pages" out of the count.
  EXPECT_EQ(Count(pdf, "/Type /Page "), 2u);
  EXPECT_EQ(Count(pdf, "/MediaBox [0 0 792.00 612.00]"), 2u);
  EXPECT_NE(pdf.find("/BaseFont /Courier /Encoding /WinAnsiEncoding"), std::string::npos);
  // The first baseline is 43.5 points from the top of a 612-point page, so it is written as 568.50
  // from the bottom.
  EXPECT_NE(pdf.find("/F1 7.50 Tf\n9.00 TL\n36.00 568.50 Td\n"), std::string::npos);
  // Delimiters escaped, letters beyond ASCII in octal, an empty line as a
  // line feed alone.
  std::size_t first = pdf.find("(first \\(a\\) \\\\ b) Tj\nT*\nT*\n(L\\366vmark) Tj\nT*\n");
  std::size_t second = pdf.find("(second) Tj");
  EXPECT_NE(first, std::string::npos);
  EXPECT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
}

TEST(PdfDocument, CrossReferenceTablePointsAtEveryObject) {
  std::string pdf = PdfDocument(TwoPages());
  std::size_t startxref = pdf.rfind("startxref\n");
  ASSERT_NE(startxref, std::string::npos);
  std::size_t table = std::stoul(pdf.substr(startxref + 10));
  ASSERT_EQ(pdf.compare(table, 5, "xref\n"), 0);
  // Catalog, page tree, font, two pages and their contents.
  ASSERT_EQ(pdf.compare(table + 5, 4, "0 8\n"), 0);
  for (int object = 1; object < 8; ++object) {
    // "xref\n" and "0 8\n" take 9 bytes, then come entries of 20 bytes. Entry 0 is the free one
    // that opens the table, so object n starts at 9 + 20n.
    std::string entry = pdf.substr(table + 9 + 20 * static_cast<std::size_t>(object), 20);
    ASSERT_EQ(entry.substr(10), " 00000 n \n");
    std::size_t offset = std::stoul(entry.substr(0, 10));
    // The 6 is the length of " 0 obj", compared together with the object's number.
    EXPECT_EQ(pdf.substr(offset, std::to_string(object).size() + 6), std::to_string(object) + " 0 obj")
        << object;
  }
  EXPECT_NE(pdf.find("/Size 8 /Root 1 0 R"), std::string::npos);
}

TEST(PdfDocument, StreamLengthsAreTheBytesBetweenStreamAndEndstream) {
  std::string pdf = PdfDocument(TwoPages());
  std::size_t streams = 0;
  for (std::size_t at = pdf.find("/Length "); at != std::string::npos; at = pdf.find("/Length ", at + 1)) {
    // 8 skips "/Length " itself, and `stoul` stops at the first character after the digits.
    std::size_t length = std::stoul(pdf.substr(at + 8));
    std::size_t start = pdf.find("stream\n", at) + 7;
    // The stated length has to land exactly on "endstream"; one byte too many or too few fails.
    EXPECT_EQ(pdf.compare(start + length, 9, "endstream"), 0);
    ++streams;
  }
  EXPECT_EQ(streams, 2u);
}

}  // namespace

// A one-sheet document, every byte spelled out: the binary marker comment
// that tells transfer programs the file is not text, the objects at the
// offsets the table gives, and the code page 437 letters beyond ASCII (here
// U+00FF, code page 437's 0x98) in octal.
TEST(PdfDocument, GoldenBytesOfOneSheet) {
  // `advance` and `linesPerPage` do not reach the file: the reader takes character widths from
  // Courier itself, and the writer draws whatever lines `pages` holds.
  PageLayout layout;
  layout.pageWidth = 612;
  layout.pageHeight = 792;
  layout.fontSize = 10;
  layout.advance = 6;
  layout.leading = 11.5;
  layout.left = 36;
  layout.firstBaseline = 46;
  layout.linesPerPage = 60;
  layout.pages = {{U"\u00FF (a)", U"", U"z"}};
  const std::string expected =
      "%PDF-1.4\n"
      "%\xE2\xE3\xCF\xD3\n"
      "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
      "2 0 obj\n<< /Type /Pages /Kids [4 0 R] /Count 1 >>\nendobj\n"
      "3 0 obj\n<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>"
      "\nendobj\n"
      "4 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612.00 792.00] /Resources << /Font "
      "<< /F1 3 0 R >> >> /Contents 5 0 R >>\nendobj\n"
      "5 0 obj\n<< /Length 76 >>\nstream\n"
      "BT\n/F1 10.00 Tf\n11.50 TL\n36.00 746.00 Td\n(\\377 \\(a\\)) Tj\nT*\nT*\n(z) Tj\nT*\nET\n"
      "endstream\nendobj\n"
      "xref\n0 6\n"
      "0000000000 65535 f \n"
      "0000000015 00000 n \n"
      "0000000064 00000 n \n"
      "0000000121 00000 n \n"
      "0000000216 00000 n \n"
      "0000000348 00000 n \n"
      "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n473\n%%EOF\n";
  // When the content changes on purpose, several numbers move together. The 76 is the stream's
  // bytes from "BT" through the line feed after "ET", and a longer stream also shifts the table's
  // position: object 5 starts at 348 and takes 125 bytes, which gives 473. The offsets of later
  // objects would shift as well.
  EXPECT_EQ(PdfDocument(layout), expected);
}

// The footer's baseline of 590 on a 612-point page becomes 22.00 from the bottom, and parentheses
// in its text are escaped as in the report's lines.
TEST(PdfDocument, EachSheetsFooterAtItsOwnSizeAfterItsText) {
  PageLayout layout = TwoPages();
  layout.footerFontSize = 7;
  layout.footerBaseline = 590;
  layout.footers = {U"run (1)  page 1 of 2", U"run (1)  page 2 of 2"};
  std::string pdf = PdfDocument(layout);
  std::size_t second = pdf.find("(second) Tj\nT*\nET\n");
  std::size_t firstFooter =
      pdf.find("ET\nBT\n/F1 7.00 Tf\n36.00 22.00 Td\n(run \\(1\\)  page 1 of 2) Tj\nET\n");
  std::size_t secondFooter = pdf.find("BT\n/F1 7.00 Tf\n36.00 22.00 Td\n(run \\(1\\)  page 2 of 2) Tj\nET\n");
  ASSERT_NE(second, std::string::npos);
  ASSERT_NE(firstFooter, std::string::npos);
  EXPECT_LT(firstFooter, second);
  // The searched text is 18 bytes long, so the second footer must begin directly after the ET that
  // closes its sheet's text.
  EXPECT_EQ(secondFooter, second + 18);
}
