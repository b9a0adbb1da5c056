// Writes one golden of goldens.h to standard output, byte for byte, for the
// end-to-end tests: print_golden NAME. Without a known name it lists them
// and fails.
#include <cstdio>
#include <cstring>
#include <string>

#include "goldens.h"

namespace {
struct Named {
  const char* name;
  // A reference, so the table copies no text; the goldens have static storage and outlive every
  // use.
  const std::string& text;
};

// These names are the program's command line interface. They contain blanks, so a caller must pass
// one as a single argument: "row short 7" given as three words makes argc 4 and matches nothing.
const Named kGoldens[] = {
    {"header complete", golden::kHeaderComplete},
    {"header alternative", golden::kHeaderAlternative},
    {"header short", golden::kHeaderShort},
    {"header economy", golden::kHeaderEconomy},
    {"header minerals", golden::kHeaderMinerals},
    {"header condensed", golden::kHeaderCondensed},
    {"row complete 42", golden::kRowComplete42},
    {"row complete 7", golden::kRowComplete7},
    {"row short 42", golden::kRowShort42},
    {"row short 7", golden::kRowShort7},
    {"row minerals 42", golden::kRowMinerals42},
    {"row minerals 7", golden::kRowMinerals7},
    {"row condensed 42", golden::kRowCondensed42},
    {"row condensed 7", golden::kRowCondensed7},
    {"row alternative 12", golden::kRowAlternative12},
    {"row alternative 12 scanned", golden::kRowAlternative12Scanned},
    {"row alternative 13", golden::kRowAlternative13},
    {"row alternative 13 scanned", golden::kRowAlternative13Scanned},
    {"row economy 12", golden::kRowEconomy12},
    {"row economy 13", golden::kRowEconomy13},
    {"row short 12", golden::kRowShort12},
    {"row short 13 masked", golden::kRowShort13Masked},
    {"page small empire", golden::kSmallEmpirePage},
};
}  // namespace

int main(int argc, char** argv) {
  for (const Named& golden : kGoldens) {
    if (argc == 2 && std::strcmp(argv[1], golden.name) == 0) {
      // Written by size and without an added line end, so a row comes out exactly as long as its
      // golden.
      std::fwrite(golden.text.data(), 1, golden.text.size(), stdout);
      // Output is buffered, so a write error may show only at the flush; its result decides
      // between exit status 0 and 1.
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
  }
  // The list goes to stderr and the status is 2, so a wrong name leaves standard output empty and
  // differs from a failed write.
  std::fprintf(stderr, "usage: print_golden NAME, one of:\n");
  for (const Named& golden : kGoldens) std::fprintf(stderr, "  %s\n", golden.name);
  return 2;
}
