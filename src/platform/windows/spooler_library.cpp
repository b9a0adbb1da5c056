#include "platform/windows/spooler_library.h"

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
  bool bound = Bind(library, "GetDefaultPrinterW", spooler.getDefaultPrinter) &&
               Bind(library, "OpenPrinterW", spooler.openPrinter) &&
               Bind(library, "GetPrinterW", spooler.getPrinter) &&
               Bind(library, "StartDocPrinterW", spooler.startDocPrinter) &&
               Bind(library, "WritePrinter", spooler.writePrinter) &&
               Bind(library, "EndDocPrinter", spooler.endDocPrinter) &&
               Bind(library, "AbortPrinter", spooler.abortPrinter) &&
               Bind(library, "ClosePrinter", spooler.closePrinter);
  if (!bound) {
    FreeLibrary(library);
    return nullptr;
  }
  return &spooler;
}

}  // namespace

const SpoolerLibrary* Spooler() {
  static const SpoolerLibrary* spooler = Load();
  return spooler;
}
