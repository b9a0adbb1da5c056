// starledger-print-bench KIND FILE ROUNDS [PDF-OUT]: the program's way from
// the last key to a job accepted, ROUNDS times: the ready check at the job's
// first write (PrinterReady) and the submission at its close
// (PrinterSubmit), to the default destination as the program prints. KIND
// is "listing", "text" or "raw"; FILE holds the report's bytes. KIND with
// "-submit" ("listing-submit") times the submission alone, as a listing in
// the menus makes it: its printer was checked when "P" was pressed, before
// the filter's keys, so the submission has a child of its own. Prints the
// min and median in microseconds, as print-floor does ("total: min X med
// Y us"), and the time libcups took to load, before the timing (a session
// pays that once, at its first job). With PDF-OUT, first writes the PDF a
// page printer on Letter would get, for the floor to send.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "paper/pdf_writer.h"
#include "platform/posix/program/cups_library.h"
#include "platform/print_layout.h"
#include "platform/printer.h"

namespace {

PrintJobKind KindNamed(const std::string& name) {
  if (name.starts_with("raw")) return PrintJobKind::Raw;
  if (name.starts_with("text")) return PrintJobKind::Text;
  return PrintJobKind::Listing;
}

double Microseconds(std::chrono::steady_clock::duration elapsed) {
  return std::chrono::duration<double, std::micro>(elapsed).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: starledger-print-bench listing|text|raw FILE ROUNDS [PDF-OUT]\n");
    return 64;
  }
  PrintJobKind kind = KindNamed(argv[1]);
  std::ifstream in(argv[2], std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int rounds = std::atoi(argv[3]);
  const PrintJobDescription job = {"listing 1", 2, 42};
  if (argc > 4) {
    std::ofstream(argv[4], std::ios::binary)
        << PdfDocument(LayOutPrintJob(bytes, kind, PaperSize::Letter, job, "2027-01-03"));
  }
  if (rounds <= 0) return 0;
  auto loading = std::chrono::steady_clock::now();
  if (Cups() == nullptr) {
    std::fprintf(stderr, "starledger-print-bench: no libcups\n");
    return 69;
  }
  double loaded = Microseconds(std::chrono::steady_clock::now() - loading);
  const bool submitOnly = argv[1][0] != '\0' && std::string(argv[1]).ends_with("-submit");
  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) {
    auto start = std::chrono::steady_clock::now();
    // A listing's submission comes long after its check: on a child of its own.
    bool ready = submitOnly || PrinterReady();
    if (!ready || PrinterSubmit(bytes, kind, job) != 0) {
      std::fprintf(stderr, "starledger-print-bench: the job failed\n");
      return 1;
    }
    times.push_back(Microseconds(std::chrono::steady_clock::now() - start));
  }
  std::sort(times.begin(), times.end());
  std::printf("total: min %.0f med %.0f us; libcups loaded in %.0f us\n", times.front(),
              times[times.size() / 2], loaded);
  return 0;
}
