// The printer on Windows: the user's default printer of the print spooler.
// Every job goes to it RAW, so its bytes reach the printer unchanged, as they
// did through a printer port.
#include "platform/printer.h"

#include <windows.h>
#include <winspool.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

wchar_t kJobTitle[] = L"starledger";
wchar_t kRawDatatype[] = L"RAW";

// The default printer's name; empty when there is none.
std::wstring DefaultPrinter() {
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);
  if (size == 0) return {};
  std::wstring name(size, L'\0');
  if (!GetDefaultPrinterW(name.data(), &size)) return {};
  name.resize(name.find(L'\0'));
  return name;
}

HANDLE OpenDefaultPrinter() {
  std::wstring name = DefaultPrinter();
  HANDLE printer = nullptr;
  if (name.empty() || !OpenPrinterW(name.data(), &printer, nullptr)) return nullptr;
  return printer;
}

// Offline, paused, in error or not available (or set to work offline) is off.
bool StatusReady(HANDLE printer) {
  DWORD needed = 0;
  GetPrinterW(printer, 2, nullptr, 0, &needed);
  if (needed == 0) return false;
  std::vector<BYTE> buffer(needed);
  if (!GetPrinterW(printer, 2, buffer.data(), needed, &needed)) return false;
  const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
  constexpr DWORD kOff = PRINTER_STATUS_OFFLINE | PRINTER_STATUS_PAUSED | PRINTER_STATUS_ERROR |
                         PRINTER_STATUS_NOT_AVAILABLE;
  return (info->Status & kOff) == 0 && (info->Attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE) == 0;
}

bool WriteJob(HANDLE printer, std::string_view bytes) {
  DOC_INFO_1W document = {kJobTitle, nullptr, kRawDatatype};
  if (StartDocPrinterW(printer, 1, reinterpret_cast<BYTE*>(&document)) == 0) return false;
  bool written = true;
  while (written && !bytes.empty()) {
    DWORD count = 0;
    written = WritePrinter(printer, const_cast<char*>(bytes.data()),
                           static_cast<DWORD>(bytes.size()), &count) != 0 &&
              count > 0;
    if (written) bytes.remove_prefix(count);
  }
  // A job that could not be written whole must not print half.
  if (!written) {
    AbortPrinter(printer);
    return false;
  }
  return EndDocPrinter(printer) != 0;
}

}  // namespace

bool PrinterReady() {
  HANDLE printer = OpenDefaultPrinter();
  if (printer == nullptr) return false;
  bool ready = StatusReady(printer);
  ClosePrinter(printer);
  return ready;
}

int PrinterSubmit(std::string_view bytes, PrintJobKind /*kind: every job is raw here*/) {
  HANDLE printer = OpenDefaultPrinter();
  if (printer == nullptr) return EIO;
  bool sent = WriteJob(printer, bytes);
  ClosePrinter(printer);
  return sent ? 0 : EIO;
}
