/*
 * Loads winspool.drv at run time and opens the default printer through it. Spooler runs Load at
 * its first call and keeps the result, null included. OpenDefaultPrinter works on the table so
 * obtained: it asks DefaultPrinter for the name, then opens that printer.
 */
#include "platform/windows/spooler_library.h"

#include <string>

namespace {

template <typename Function>
bool Bind(HMODULE library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  return function != nullptr;
}

const SpoolerLibrary* Load() {
  static SpoolerLibrary spooler;
  // From the system folder only, never a DLL of that name beside the game.
  HMODULE library = LoadLibraryExW(L"winspool.drv", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (library == nullptr) return nullptr;
  // One missing function is enough to give up the whole library, so callers need not test single
  // pointers.
  bool bound = Bind(library, "GetDefaultPrinterW", spooler.getDefaultPrinter) &&
               Bind(library, "OpenPrinterW", spooler.openPrinter) &&
               Bind(library, "GetPrinterW", spooler.getPrinter) &&
               Bind(library, "StartDocPrinterW", spooler.startDocPrinter) &&
               Bind(library, "WritePrinter", spooler.writePrinter) &&
               Bind(library, "EndDocPrinter", spooler.endDocPrinter) &&
               Bind(library, "AbortPrinter", spooler.abortPrinter) &&
               Bind(library, "ClosePrinter", spooler.closePrinter) &&
               Bind(library, "SetJobW", spooler.setJob);
  if (!bound) {
    // Pointers bound before the failure lead nowhere after this; returning null keeps them from
    // being called.
    FreeLibrary(library);
    return nullptr;
  }
  return &spooler;
}

// The default printer's name; empty when there is none.
std::wstring DefaultPrinter(const SpoolerLibrary& spooler) {
  DWORD size = 0;
  // The first call only measures: "Office" needs 7 characters, its closing null included, and the
  // resize below brings the string back to 6.
  spooler.getDefaultPrinter(nullptr, &size);
  if (size == 0) return {};
  std::wstring name(size, L'\0');
  if (!spooler.getDefaultPrinter(name.data(), &size)) return {};
  name.resize(name.find(L'\0'));
  return name;
}

}  // namespace

// A handle that is not null belongs to the caller, who ends it with closePrinter.
HANDLE OpenDefaultPrinter(const SpoolerLibrary& spooler) {
  std::wstring name = DefaultPrinter(spooler);
  HANDLE printer = nullptr;
  if (name.empty() || !spooler.openPrinter(name.data(), &printer, nullptr)) return nullptr;
  return printer;
}

const SpoolerLibrary* Spooler() {
  static const SpoolerLibrary* spooler = Load();
  return spooler;
}
