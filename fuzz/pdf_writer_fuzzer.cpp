// A print job laid out on sheets and written as a PDF, then read back: the
// file's frame, the cross-reference table's offsets, each stream's length,
// every literal string well escaped, each sheet's size, and every line of
// every sheet (and its footer) back from the content streams as the font's
// bytes of the layout's characters. Input: a byte choosing the job's kind
// (modulo 3) and the sheet (bit 2), a byte of the player and one of the
// turn, then the job's bytes (code page 437 lines ended by CR LF).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "paper/pdf_writer.h"
#include "platform/print_layout.h"

namespace {

// A property that does not hold is a finding: its line goes to standard error.
void Require(bool holds, int line = __builtin_LINE()) {
  if (holds) return;
  std::fprintf(stderr, "pdf_writer_fuzzer.cpp:%d: property does not hold\n", line);
  std::abort();
}

std::size_t NumberAt(std::string_view pdf, std::size_t at) {
  Require(at < pdf.size() && pdf[at] >= '0' && pdf[at] <= '9');
  std::size_t value = 0;
  while (at < pdf.size() && pdf[at] >= '0' && pdf[at] <= '9') value = value * 10 + (pdf[at++] - '0');
  return value;
}

// The cross-reference table names each object at its offset, and the
// trailer's size counts them; the offsets, object 1 first. (The report's
// text may hold any word of the file's own, so objects are found by their
// offsets only.) The table is the last thing before the trailer, and no
// line of text holds a line feed, so "startxref" is found from the end.
std::vector<std::size_t> CheckCrossReferences(std::string_view pdf) {
  std::size_t startxref = pdf.rfind("startxref\n");
  Require(startxref != std::string_view::npos);
  std::size_t table = NumberAt(pdf, startxref + 10);
  Require(pdf.substr(table, 7) == "xref\n0 ");
  std::size_t count = NumberAt(pdf, table + 7);
  std::size_t entries = pdf.find('\n', table + 7) + 1;
  Require(pdf.substr(entries, 20) == "0000000000 65535 f \n");
  std::vector<std::size_t> offsets;
  for (std::size_t object = 1; object < count; ++object) {
    std::string_view entry = pdf.substr(entries + 20 * object, 20);
    Require(entry.size() == 20 && entry.substr(10) == " 00000 n \n");
    std::size_t offset = NumberAt(entry, 0);
    std::string head = std::to_string(object) + " 0 obj\n";
    Require(pdf.substr(offset, head.size()) == head);
    offsets.push_back(offset + head.size());
  }
  std::string size = "trailer\n<< /Size " + std::to_string(count) + " /Root 1 0 R >>\n";
  Require(pdf.substr(entries + 20 * count, size.size()) == size);
  return offsets;
}

// A literal string from `at` (its opening parenthesis): its bytes, with
// `at` left after it. Only the delimiters and the backslash are escaped,
// bytes beyond ASCII in three octal digits; no other byte below 0x20 or
// above 0x7E stands in the file.
std::string LiteralAt(std::string_view content, std::size_t& at) {
  Require(content[at] == '(');
  std::string bytes;
  for (++at; at < content.size() && content[at] != ')'; ++at) {
    char c = content[at];
    Require(c != '(' && c >= 0x20 && c <= 0x7E);
    if (c != '\\') {
      bytes += c;
      continue;
    }
    Require(at + 1 < content.size());
    char next = content[++at];
    if (next == '(' || next == ')' || next == '\\') {
      bytes += next;
      continue;
    }
    Require(at + 2 < content.size());
    int value = 0;
    for (int digit = 0; digit < 3; ++digit, ++at) {
      Require(content[at] >= '0' && content[at] <= '7');
      value = value * 8 + (content[at] - '0');
    }
    --at;
    Require(value >= 0x80 && value <= 0xFF);
    bytes += static_cast<char>(value);
  }
  Require(at < content.size());
  ++at;
  return bytes;
}

std::string FontBytes(const std::u32string& line) {
  std::string bytes;
  for (char32_t character : line) bytes += WinAnsiByte(character);
  return bytes;
}

// The lines of a content stream's text, one for each T*, and the footer's.
void CheckContent(std::string_view content, const PageLayout& layout, std::size_t sheet) {
  std::size_t at = content.find(" Td\n");
  Require(content.starts_with("BT\n/F1 ") && at != std::string_view::npos);
  at += 4;
  for (const std::u32string& line : layout.pages[sheet]) {
    if (!line.empty()) {
      Require(LiteralAt(content, at) == FontBytes(line));
      Require(content.substr(at, 4) == " Tj\n");
      at += 4;
    }
    Require(content.substr(at, 3) == "T*\n");
    at += 3;
  }
  Require(content.substr(at, 3) == "ET\n");
  at += 3;
  if (sheet < layout.footers.size()) {
    at = content.find(" Td\n", at);
    Require(at != std::string_view::npos);
    at += 4;
    Require(LiteralAt(content, at) == FontBytes(layout.footers[sheet]));
    Require(content.substr(at) == " Tj\nET\n");
  } else {
    Require(at == content.size());
  }
}

// Each sheet's page object (4, 6, ...) has its size, and its content (5,
// 7, ...) a length that is the bytes up to its endstream and the sheet's
// lines.
void CheckSheets(std::string_view pdf, const std::vector<std::size_t>& objects, const PageLayout& layout,
                 PaperSize paper) {
  bool a4 = paper == PaperSize::A4;
  std::string size =
      layout.landscape ? (a4 ? "841.89 595.28" : "792.00 612.00") : (a4 ? "595.28 841.89" : "612.00 792.00");
  for (std::size_t sheet = 0; sheet < layout.pages.size(); ++sheet) {
    std::string page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + size + "] ";
    Require(pdf.substr(objects[3 + 2 * sheet], page.size()) == page);
    std::size_t at = objects[4 + 2 * sheet];
    Require(pdf.substr(at, 11) == "<< /Length ");
    std::size_t length = NumberAt(pdf, at + 11);
    std::size_t start = pdf.find(" >>\nstream\n", at);
    Require(start != std::string_view::npos);
    start += 11;
    Require(pdf.substr(start + length, 17) == "endstream\nendobj\n");
    CheckContent(pdf.substr(start, length), layout, sheet);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input{data, size};
  std::uint8_t choice = TakeByte(input);
  auto kind = static_cast<PrintJobKind>(choice % 3);
  PaperSize paper = (choice & 4) != 0 ? PaperSize::A4 : PaperSize::Letter;
  PrintJobDescription job = {"listing 1", TakeByte(input), TakeByte(input)};
  std::string_view bytes = TakeRest(input);
  PageLayout layout = LayOutPrintJob(bytes, kind, paper, job, "2027-01-03");
  std::string pdf = PdfDocument(layout);

  Require(pdf.starts_with("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n") && pdf.ends_with("\n%%EOF\n"));
  // Catalog, page tree, font, and a page and its content for each sheet.
  std::vector<std::size_t> objects = CheckCrossReferences(pdf);
  Require(objects.size() == 3 + 2 * layout.pages.size());
  Require(layout.fontSize >= kSmallestFont && !layout.pages.empty());
  Require(layout.footers.size() == layout.pages.size());
  CheckSheets(pdf, objects, layout, paper);
  return 0;
}
