// The printer on Windows: the user's default printer of the print spooler
// (spooler_library.h). A printer whose driver takes plain text (the
// text-only driver, as on a printer port) gets each job RAW, its bytes
// unchanged; any other is a page printer, on which the report is drawn with
// GDI as the page layout (print_layout.h) places it. These exchanges run on a
// worker thread under a deadline (spooler_run.h).
#include "platform/windows/program/spooler_run.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/print_layout.h"
#include "platform/windows/program/spooler_library.h"
#include "platform/windows/core/wide_text.h"

namespace {

wchar_t kRawDatatype[] = L"RAW";
// The driver Windows has for printers that print plain text as it comes.
constexpr wchar_t kTextOnlyDriver[] = L"Generic / Text Only";
// The fixed-pitch font every Windows has; its characters are 0.6 of its size apart.
constexpr wchar_t kFixedPitchFont[] = L"Courier New";

// The printer's PRINTER_INFO_2 in `buffer`; null when it cannot be read.
const PRINTER_INFO_2W* PrinterInfo(const SpoolerLibrary& spooler, HANDLE printer, std::vector<BYTE>& buffer) {
  DWORD needed = 0;
  spooler.getPrinter(printer, 2, nullptr, 0, &needed);
  if (needed == 0) return nullptr;
  buffer.resize(needed);
  if (!spooler.getPrinter(printer, 2, buffer.data(), needed, &needed)) return nullptr;
  return reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
}

// Offline, paused, in error or not available (or set to work offline) is off.
bool StatusReady(const PRINTER_INFO_2W& info) {
  constexpr DWORD kOff =
      PRINTER_STATUS_OFFLINE | PRINTER_STATUS_PAUSED | PRINTER_STATUS_ERROR | PRINTER_STATUS_NOT_AVAILABLE;
  return (info.Status & kOff) == 0 && (info.Attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE) == 0;
}

bool TakesPlainText(const PRINTER_INFO_2W& info) {
  return info.pDriverName != nullptr && _wcsicmp(info.pDriverName, kTextOnlyDriver) == 0;
}

PaperSize DefaultPaper(const DEVMODEW* mode) {
  bool a4 = mode != nullptr && (mode->dmFields & DM_PAPERSIZE) != 0 &&
            (mode->dmPaperSize == DMPAPER_A4 || mode->dmPaperSize == DMPAPER_A4SMALL);
  return a4 ? PaperSize::A4 : PaperSize::Letter;
}

// The job's title as the spooler lists it; ASCII, as the descriptions are.
std::wstring JobTitle(const PrintJobDescription& description) {
  std::string title = PrintJobTitle(description);
  return std::wstring(title.begin(), title.end());
}

// The local date a sheet's footer shows, as 2027-01-03.
std::string Today() {
  SYSTEMTIME now = {};
  GetLocalTime(&now);
  char text[16];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u", now.wYear, now.wMonth, now.wDay);
  return text;
}

bool WriteRawJob(const SpoolerLibrary& spooler, HANDLE printer, std::string_view bytes, std::wstring title,
                 std::atomic<DWORD>& job) {
  DOC_INFO_1W document = {title.data(), nullptr, kRawDatatype};
  job = spooler.startDocPrinter(printer, 1, reinterpret_cast<BYTE*>(&document));
  if (job == 0) return false;
  bool written = true;
  while (written && !bytes.empty()) {
    DWORD count = 0;
    written = spooler.writePrinter(printer, const_cast<char*>(bytes.data()), static_cast<DWORD>(bytes.size()),
                                   &count) != 0 &&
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

// The printer's device units for the layout's points, from the sheet's edge
// to the printable area's.
struct DeviceScale {
  double x = 0, y = 0;  // units a point
  int offsetX = 0, offsetY = 0;
  int X(double points) const { return static_cast<int>(std::lround(points * x)) - offsetX; }
  int Y(double points) const { return static_cast<int>(std::lround(points * y)) - offsetY; }
};

// The fixed-pitch font at `size` points, each character `advance` wide.
HFONT FixedPitchFont(const PrintGdiLibrary& gdi, const DeviceScale& scale, double size, double advance) {
  return gdi.createFont(-static_cast<int>(std::lround(size * scale.y)),
                        static_cast<int>(std::lround(advance * scale.x)), 0, 0, FW_NORMAL, FALSE, FALSE,
                        FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        FIXED_PITCH | FF_MODERN, kFixedPitchFont);
}

bool DrawLine(const PrintGdiLibrary& gdi, HDC dc, const DeviceScale& scale, double left, double baseline,
              const std::u32string& line) {
  // Code page 437's characters all lie in the Basic Multilingual Plane.
  std::wstring text(line.begin(), line.end());
  return text.empty() ||
         gdi.textOut(dc, scale.X(left), scale.Y(baseline), text.data(), static_cast<int>(text.size()));
}

bool DrawPages(const PrintGdiLibrary& gdi, HDC dc, const PageLayout& layout, const std::wstring& title,
               std::atomic<DWORD>& job) {
  DeviceScale scale;
  scale.x = gdi.getDeviceCaps(dc, LOGPIXELSX) / 72.0;
  scale.y = gdi.getDeviceCaps(dc, LOGPIXELSY) / 72.0;
  scale.offsetX = gdi.getDeviceCaps(dc, PHYSICALOFFSETX);
  scale.offsetY = gdi.getDeviceCaps(dc, PHYSICALOFFSETY);
  // The font's height and its characters' width both from the layout, so the
  // pitch is the layout's whatever the font's own proportions.
  HFONT font = FixedPitchFont(gdi, scale, layout.fontSize, layout.advance);
  if (font == nullptr) return false;
  HFONT footerFont = FixedPitchFont(gdi, scale, layout.footerFontSize, layout.footerFontSize * kAdvance);
  if (footerFont == nullptr) {
    gdi.deleteObject(font);
    return false;
  }
  DOCINFOW document = {sizeof document, title.c_str(), nullptr, nullptr, 0};
  int started = gdi.startDoc(dc, &document);  // the job's id
  bool drawn = started > 0;
  if (drawn) job = static_cast<DWORD>(started);
  for (std::size_t page = 0; drawn && page < layout.pages.size(); ++page) {
    drawn = gdi.startPage(dc) > 0;
    if (!drawn) break;
    // A page begins with the device's default font and alignment again.
    HGDIOBJ previous = gdi.selectObject(dc, font);
    gdi.setTextAlign(dc, TA_LEFT | TA_BASELINE);
    double baseline = layout.firstBaseline;
    for (const std::u32string& line : layout.pages[page]) {
      drawn = drawn && DrawLine(gdi, dc, scale, layout.left, baseline, line);
      baseline += layout.leading;
    }
    if (page < layout.footers.size()) {
      gdi.selectObject(dc, footerFont);
      drawn = drawn && DrawLine(gdi, dc, scale, layout.left, layout.footerBaseline, layout.footers[page]);
    }
    gdi.selectObject(dc, previous);
    drawn = gdi.endPage(dc) > 0 && drawn;
  }
  if (drawn)
    drawn = gdi.endDoc(dc) > 0;
  else
    gdi.abortDoc(dc);  // nothing of a job that failed prints
  gdi.deleteObject(font);
  gdi.deleteObject(footerFont);
  return drawn;
}

// The report drawn on the printer's sheets, turned as the layout says.
bool DrawJob(const PrintGdiLibrary& gdi, const std::wstring& name, const PRINTER_INFO_2W& info,
             std::string_view bytes, PrintJobKind kind, const PrintJobDescription& description,
             std::atomic<DWORD>& job) {
  PageLayout layout = LayOutPrintJob(bytes, kind, DefaultPaper(info.pDevMode), description, Today());
  std::vector<BYTE> mode;
  if (info.pDevMode != nullptr) {
    const auto* bytesOfMode = reinterpret_cast<const BYTE*>(info.pDevMode);
    mode.assign(bytesOfMode, bytesOfMode + info.pDevMode->dmSize + info.pDevMode->dmDriverExtra);
    auto* settings = reinterpret_cast<DEVMODEW*>(mode.data());
    settings->dmFields |= DM_ORIENTATION;
    settings->dmOrientation = layout.landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  }
  HDC dc = gdi.createDC(L"WINSPOOL", name.c_str(), nullptr,
                        mode.empty() ? nullptr : reinterpret_cast<DEVMODEW*>(mode.data()));
  if (dc == nullptr) return false;
  bool drawn = DrawPages(gdi, dc, layout, JobTitle(description), job);
  gdi.deleteDC(dc);
  return drawn;
}

int Submit(const SpoolerLibrary& spooler, HANDLE printer, const std::wstring& name, std::string_view bytes,
           PrintJobKind kind, const PrintJobDescription& description, std::atomic<DWORD>& job) {
  std::vector<BYTE> buffer;
  const PRINTER_INFO_2W* info = PrinterInfo(spooler, printer, buffer);
  if (info == nullptr) return EIO;
  if (TakesPlainText(*info))
    return WriteRawJob(spooler, printer, bytes, JobTitle(description), job) ? 0 : EIO;
  // A page printer needs no setting up.
  if (kind == PrintJobKind::Raw) return 0;
  const PrintGdiLibrary* gdi = PrintGdi();
  return gdi != nullptr && DrawJob(*gdi, name, *info, bytes, kind, description, job) ? 0 : EIO;
}

}  // namespace

namespace {

// The default printer opened, its name in `outcome`; null, with the
// trouble in `outcome`, when there is none or it cannot be opened.
HANDLE OpenDefaultPrinter(const SpoolerLibrary* spooler, std::wstring& name, PrinterOutcome& outcome) {
  if (spooler == nullptr) {
    outcome.trouble = PrinterTrouble::NoPrintLibrary;
    return nullptr;
  }
  name = DefaultPrinter(*spooler);
  if (name.empty()) {
    outcome.trouble = PrinterTrouble::NoDefaultQueue;
    return nullptr;
  }
  outcome.queue = Utf8Text(name);
  HANDLE printer = OpenPrinterNamed(*spooler, name);
  if (printer == nullptr) outcome.trouble = PrinterTrouble::NoSuchQueue;
  return printer;
}

}  // namespace

bool SpoolerReady(PrinterOutcome& outcome) {
  const SpoolerLibrary* spooler = Spooler();
  std::wstring name;
  HANDLE printer = OpenDefaultPrinter(spooler, name, outcome);
  if (printer == nullptr) return false;
  std::vector<BYTE> buffer;
  const PRINTER_INFO_2W* info = PrinterInfo(*spooler, printer, buffer);
  if (info == nullptr)
    outcome.trouble = PrinterTrouble::ServiceSilent;
  else if (!StatusReady(*info))
    outcome.trouble = PrinterTrouble::Stopped;
  spooler->closePrinter(printer);
  return outcome.trouble == PrinterTrouble::None;
}

int SpoolerSubmit(std::string_view bytes, PrintJobKind kind, const PrintJobDescription& description,
                  PrinterOutcome& outcome, std::atomic<DWORD>& job) {
  const SpoolerLibrary* spooler = Spooler();
  std::wstring name;
  HANDLE printer = OpenDefaultPrinter(spooler, name, outcome);
  if (printer == nullptr) return EIO;
  int error = Submit(*spooler, printer, name, bytes, kind, description, job);
  if (error != 0) outcome.trouble = PrinterTrouble::Refused;
  spooler->closePrinter(printer);
  return error;
}
