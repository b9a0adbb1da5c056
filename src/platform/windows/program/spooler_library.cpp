/*
 * Binds the spooler's and GDI's functions at run time and opens a printer through them. Spooler
 * and PrintGdi each fill a static table through LoadSystemLibrary at their first call and keep the
 * answer, a null included, so a failed load is not tried again. The table then goes to
 * DefaultPrinter, and the name that finds goes to OpenPrinterNamed.
 */
#include "platform/windows/program/spooler_library.h"

#include <string>

namespace {

template <typename Function>
bool Bind(HMODULE library, const char* name, Function& function) {
  // GetProcAddress gives a generic function pointer; the step through void* keeps compilers from
  // warning about a cast between unlike function types.
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  return function != nullptr;
}

// `file` loaded from the system folder only, never a DLL of that name beside
// the game, once `bindAll` has bound every function it needs; false (and the
// library let go) when it or one of them is missing.
template <typename BindAll>
bool LoadSystemLibrary(const wchar_t* file, BindAll bindAll) {
  HMODULE library = LoadLibraryExW(file, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (library == nullptr) return false;
  // The library stays loaded from here on, as the bound pointers lead into it.
  if (bindAll(library)) return true;
  FreeLibrary(library);
  return false;
}

const SpoolerLibrary* LoadSpooler() {
  static SpoolerLibrary spooler;
  bool loaded = LoadSystemLibrary(L"winspool.drv", [](HMODULE library) {
    // The chain stops at the first missing name and leaves the later pointers null; LoadSpooler
    // then returns null, so a half-filled table is not handed out.
    return Bind(library, "GetDefaultPrinterW", spooler.getDefaultPrinter) &&
           Bind(library, "OpenPrinterW", spooler.openPrinter) &&
           Bind(library, "GetPrinterW", spooler.getPrinter) &&
           Bind(library, "StartDocPrinterW", spooler.startDocPrinter) &&
           Bind(library, "WritePrinter", spooler.writePrinter) &&
           Bind(library, "EndDocPrinter", spooler.endDocPrinter) &&
           Bind(library, "AbortPrinter", spooler.abortPrinter) &&
           Bind(library, "ClosePrinter", spooler.closePrinter) && Bind(library, "SetJobW", spooler.setJob);
  });
  return loaded ? &spooler : nullptr;
}

}  // namespace

std::wstring DefaultPrinter(const SpoolerLibrary& spooler) {
  DWORD size = 0;
  // Without a buffer the call only sets the size needed, closing null included: 6 for a printer
  // named "Laser".
  spooler.getDefaultPrinter(nullptr, &size);
  if (size == 0) return {};
  std::wstring name(size, L'\0');
  if (!spooler.getDefaultPrinter(name.data(), &size)) return {};
  // Cuts the closing null off again, 6 characters to 5 for "Laser".
  name.resize(name.find(L'\0'));
  return name;
}

// The name is not const because OpenPrinterW takes a writable string. The caller closes the handle
// with closePrinter.
HANDLE OpenPrinterNamed(const SpoolerLibrary& spooler, std::wstring& name) {
  HANDLE printer = nullptr;
  if (name.empty() || !spooler.openPrinter(name.data(), &printer, nullptr)) return nullptr;
  return printer;
}

const SpoolerLibrary* Spooler() {
  // The language runs this initialiser once even if two threads arrive together, such as a worker
  // that outlived its deadline and the next one.
  static const SpoolerLibrary* spooler = LoadSpooler();
  return spooler;
}

namespace {

const PrintGdiLibrary* LoadGdi() {
  static PrintGdiLibrary gdi;
  bool loaded = LoadSystemLibrary(L"gdi32.dll", [](HMODULE library) {
    return Bind(library, "CreateDCW", gdi.createDC) && Bind(library, "DeleteDC", gdi.deleteDC) &&
           Bind(library, "GetDeviceCaps", gdi.getDeviceCaps) && Bind(library, "StartDocW", gdi.startDoc) &&
           Bind(library, "StartPage", gdi.startPage) && Bind(library, "EndPage", gdi.endPage) &&
           Bind(library, "EndDoc", gdi.endDoc) && Bind(library, "AbortDoc", gdi.abortDoc) &&
           Bind(library, "CreateFontW", gdi.createFont) && Bind(library, "SelectObject", gdi.selectObject) &&
           Bind(library, "DeleteObject", gdi.deleteObject) &&
           Bind(library, "SetTextAlign", gdi.setTextAlign) && Bind(library, "TextOutW", gdi.textOut);
  });
  return loaded ? &gdi : nullptr;
}

}  // namespace

const PrintGdiLibrary* PrintGdi() {
  static const PrintGdiLibrary* gdi = LoadGdi();
  return gdi;
}
