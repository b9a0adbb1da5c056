/*
 * Builds the PDF in memory as one string, front to back. PdfDocument numbers the objects and hands
 * their bodies to PdfFile, which notes the byte offset of each as it appends it. PageContent
 * writes the drawing operators of one sheet, and its text passes through LiteralString and
 * WinAnsiByte to become bytes of the font's encoding. Finish has to come last, because the
 * cross-reference table needs the offsets of all objects.
 */
#include "paper/pdf_writer.h"

#include <array>
#include <utility>
#include <vector>

#include "paper/pdf_number.h"

namespace {

// The characters of WinAnsiEncoding's 0x80..0x9F, where it differs from
// Latin-1; 0 where it has none.
constexpr std::array<char32_t, 32> kWinAnsi80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A literal string of the font's bytes: the delimiters and the backslash
// escaped, bytes outside ASCII in octal so the file stays plain text.
std::string LiteralString(const std::u32string& line) {
  std::string literal = "(";
  for (char32_t character : line) {
    // Unsigned, because a plain char may be signed: the test for 0x80 would then fail and the
    // shifts would work on a negative number.
    auto byte = static_cast<unsigned char>(WinAnsiByte(character));
    if (byte == '(' || byte == ')' || byte == '\\') {
      literal += '\\';
      literal += static_cast<char>(byte);
    } else if (byte >= 0x80) {
      // Three octal digits even where fewer would do, so a digit that follows in the text is not
      // read as part of the escape. 0xF6 becomes \366.
      literal += '\\';
      literal += static_cast<char>('0' + (byte >> 6));
      literal += static_cast<char>('0' + ((byte >> 3) & 7));
      literal += static_cast<char>('0' + (byte & 7));
    } else {
      literal += static_cast<char>(byte);
    }
  }
  return literal + ")";
}

// PDF measures upwards from the bottom edge and the layout downwards from the top, hence the
// subtractions from the page height. TL sets the step that T* moves down, so an empty line needs
// only its T*. `sheet` must be a valid index into `pages`.
std::string PageContent(const PageLayout& layout, std::size_t sheet) {
  std::string content = "BT\n/F1 " + PdfNumber(layout.fontSize) + " Tf\n" + PdfNumber(layout.leading) +
                        " TL\n" + PdfNumber(layout.left) + " " +
                        PdfNumber(layout.pageHeight - layout.firstBaseline) + " Td\n";
  for (const std::u32string& line : layout.pages[sheet]) {
    if (!line.empty()) content += LiteralString(line) + " Tj\n";
    content += "T*\n";
  }
  content += "ET\n";
  if (sheet < layout.footers.size()) {
    // A new BT starts again from the page's origin, so this position does not depend on how many
    // lines came before.
    content += "BT\n/F1 " + PdfNumber(layout.footerFontSize) + " Tf\n" + PdfNumber(layout.left) + " " +
               PdfNumber(layout.pageHeight - layout.footerBaseline) + " Td\n" +
               LiteralString(layout.footers[sheet]) + " Tj\nET\n";
  }
  return content;
}

// Collects numbered objects and writes them with their cross-reference table.
struct PdfFile {
  std::string bytes = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<std::size_t> offsets;  // of object 1, 2, ...

  // Numbers start at 1 and must end up without gaps: a skipped one would keep offset 0 and still
  // be listed as in use.
  void Add(int number, const std::string& body) {
    if (offsets.size() < static_cast<std::size_t>(number)) offsets.resize(number);
    offsets[number - 1] = bytes.size();
    bytes += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  }

  std::string Finish(int root) {
    std::size_t table = bytes.size();
    bytes += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    // Readers find an entry by multiplying, so each must be exactly 20 bytes: ten digits, a space,
    // five digits, a space, the letter, a space and the line feed. An offset may therefore have
    // ten digits at most.
    for (std::size_t offset : offsets) {
      std::string digits = std::to_string(offset);
      bytes += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
    }
    bytes += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root " + std::to_string(root) +
             " 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    // A member is not moved from on return by itself, hence the explicit move. It gives `bytes`
    // away, so the file is used up after this call.
    return std::move(bytes);
  }
};

}  // namespace

char WinAnsiByte(char32_t character) {
  if (character >= 0x20 && character <= 0x7E) return static_cast<char>(character);
  if (character >= 0xA0 && character <= 0xFF) return static_cast<char>(character);
  for (std::size_t i = 0; i < kWinAnsi80.size(); ++i) {
    // The test for 0 keeps U+0000 from matching an unused slot; it becomes '?' like other control
    // characters. U+2022 sits at index 21 and gives 0x95.
    if (kWinAnsi80[i] != 0 && kWinAnsi80[i] == character) return static_cast<char>(0x80 + i);
  }
  return '?';
}

std::string PdfDocument(const PageLayout& layout) {
  // Objects: 1 catalog, 2 page tree, 3 font, then a page and its content
  // for each sheet.
  constexpr int kCatalog = 1;
  // The object bodies below spell these numbers out ("2 0 R", "3 0 R"), so a change here must be
  // made there too.
  constexpr int kPages = 2;
  constexpr int kFont = 3;
  constexpr int kFirstPage = 4;
  PdfFile file;
  file.Add(kCatalog, "<< /Type /Catalog /Pages 2 0 R >>");
  std::string kids;
  for (std::size_t i = 0; i < layout.pages.size(); ++i) {
    if (i > 0) kids += ' ';
    // Sheet i has its page at 4 + 2i and its content right after it: three sheets give pages 4, 6
    // and 8. The loop that adds the objects must number them the same way.
    kids += std::to_string(kFirstPage + 2 * i) + " 0 R";
  }
  file.Add(kPages,
           "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(layout.pages.size()) + " >>");
  file.Add(kFont, "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>");
  std::string mediaBox = "[0 0 " + PdfNumber(layout.pageWidth) + " " + PdfNumber(layout.pageHeight) + "]";
  for (std::size_t i = 0; i < layout.pages.size(); ++i) {
    int page = kFirstPage + 2 * static_cast<int>(i);
    file.Add(page, "<< /Type /Page /Parent 2 0 R /MediaBox " + mediaBox +
                       " /Resources << /Font << /F1 3 0 R >> >> /Contents " + std::to_string(page + 1) +
                       " 0 R >>");
    std::string content = PageContent(layout, i);
    // The content ends with a line feed of its own, which the length counts, so "endstream"
    // follows without another.
    file.Add(page + 1,
             "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream");
  }
  return file.Finish(kCatalog);
}
