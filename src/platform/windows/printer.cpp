// The printer on Windows: the user's default printer of the print spooler
// (spooler_library.h). Every job goes to it RAW, so its bytes reach the
// printer unchanged, as they did through a printer port. These exchanges run
// on a worker thread under a deadline (spooler_run.h).
#include "platform/windows/spooler_run.h"

#include <cerrno>
#include <string>
#include <vector>

#include "platform/windows/spooler_library.h"

namespace {

wchar_t kJobTitle[] = L"starledger";
wchar_t kRawDatatype[] = L"RAW";

// Offline, paused, in error or not available (or set to work offline) is off.
bool StatusReady(const SpoolerLibrary& spooler, HANDLE printer) {
  DWORD needed = 0;
  spooler.getPrinter(printer, 2, nullptr, 0, &needed);
  if (needed == 0) return false;
  std::vector<BYTE> buffer(needed);
  if (!spooler.getPrinter(printer, 2, buffer.data(), needed, &needed)) return false;
  const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
  constexpr DWORD kOff = PRINTER_STATUS_OFFLINE | PRINTER_STATUS_PAUSED | PRINTER_STATUS_ERROR |
                         PRINTER_STATUS_NOT_AVAILABLE;
  return (info->Status & kOff) == 0 && (info->Attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE) == 0;
}

bool WriteJob(const SpoolerLibrary& spooler, HANDLE printer, std::string_view bytes,
              std::atomic<DWORD>& job) {
  DOC_INFO_1W document = {kJobTitle, nullptr, kRawDatatype};
  job = spooler.startDocPrinter(printer, 1, reinterpret_cast<BYTE*>(&document));
  if (job == 0) return false;
  bool written = true;
  while (written && !bytes.empty()) {
    DWORD count = 0;
    written = spooler.writePrinter(printer, const_cast<char*>(bytes.data()),
                                   static_cast<DWORD>(bytes.size()), &count) != 0 &&
              count > 0;
    if (written) bytes.remove_prefix(count);
  }
  // A job that could not be written whole must not print half.
  if (!written) {
    spooler.abortPrinter(printer);
    return false;
  }
  return spooler.endDocPrinter(printer) != 0;
}

}  // namespace

bool SpoolerReady() {
  const SpoolerLibrary* spooler = Spooler();
  if (spooler == nullptr) return false;
  HANDLE printer = OpenDefaultPrinter(*spooler);
  if (printer == nullptr) return false;
  bool ready = StatusReady(*spooler, printer);
  spooler->closePrinter(printer);
  return ready;
}

int SpoolerSubmit(std::string_view bytes, PrintJobKind /*kind: every job is raw here*/,
                  std::atomic<DWORD>& job) {
  const SpoolerLibrary* spooler = Spooler();
  if (spooler == nullptr) return EIO;
  HANDLE printer = OpenDefaultPrinter(*spooler);
  if (printer == nullptr) return EIO;
  bool sent = WriteJob(*spooler, printer, bytes, job);
  spooler->closePrinter(printer);
  return sent ? 0 : EIO;
}
