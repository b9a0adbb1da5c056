// The printer: the user's default destination of the system print service,
// reached through libcups (loaded at first use, cups_library.h). Every
// exchange runs on a connection of the program's own with bounded timeouts,
// in a child process with one deadline (service_run.h), so a print service
// that is down, hung or slow gives an error, never a long wait. A raw
// destination gets the report's bytes; a page printer gets them laid out on
// its sheets as one PDF of the program's own.
#include "platform/printer.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include "paper/pdf_writer.h"
#include "platform/posix/program/cups_library.h"
#include "platform/posix/program/service_run.h"
#include "platform/print_layout.h"

namespace {

// A local or nearby print service answers in a few milliseconds.
constexpr int kConnectMilliseconds = 1000;
// Seconds the check of the destination waits for each reply; a service that
// accepts the connection but never answers fails the check in about twice this.
constexpr double kReadyTimeout = 1.0;
// Seconds a submission waits for each step (the job was found ready just before).
constexpr double kSubmitTimeout = 10.0;
// The most the whole check and the whole submission of a job may take, even
// from a service that keeps sending a byte now and then.
constexpr int kReadyDeadlineMilliseconds = 3000;
constexpr int kSubmitDeadlineMilliseconds = 30000;

http_t* ConnectToService(const CupsLibrary& cups, double timeout) {
  // cupsServer and ippPort honour CUPS_SERVER and client.conf, as lp does.
  http_t* http = cups.connect(cups.server(), cups.port(), nullptr, AF_UNSPEC, cups.encryption(),
                              /*blocking=*/1, kConnectMilliseconds, nullptr);
  // No timeout callback: a reply that does not come in time fails the request.
  if (http != nullptr) cups.setTimeout(http, timeout, nullptr, nullptr);
  return http;
}

// The default destination as lp chooses it: PRINTER, LPDEST, lpoptions, then
// the server's default. Null when there is none or the service failed.
cups_dest_t* DefaultDestination(const CupsLibrary& cups, http_t* http) {
  cups_dest_t* dest = cups.getNamedDest(http, nullptr, nullptr);
  if (dest != nullptr && cups.error(http) != 0) {
    cups.freeDests(1, dest);
    return nullptr;
  }
  return dest;
}

bool OptionIs(const CupsLibrary& cups, const cups_dest_t& dest, const char* name, const char* value) {
  const char* actual = cups.getOption(name, dest.num_options, dest.options);
  return actual != nullptr && std::strcmp(actual, value) == 0;
}

// Stopped (printer-state 5) or rejecting jobs means off; a destination that
// does not state these (not yet set up by the service) may still take a job.
bool DestinationReady(const CupsLibrary& cups, const cups_dest_t& dest) {
  return !OptionIs(cups, dest, "printer-state", "5") &&
         !OptionIs(cups, dest, "printer-is-accepting-jobs", "false");
}

// Options that carry "raw", as lp takes them (lpoptions -o raw).
bool RawOption(const CupsLibrary& cups, const cups_dest_t& dest) {
  return cups.getOption("raw", dest.num_options, dest.options) != nullptr;
}

// A queue without a driver (the scheduler names its model so), or one with
// the raw option: such a destination prints bytes as they come, so it gets
// the report's bytes, control sequences included.
bool RawDestination(const CupsLibrary& cups, const cups_dest_t& dest) {
  return OptionIs(cups, dest, "printer-make-and-model", "Local Raw Printer") || RawOption(cups, dest);
}

// The sheet the destination prints on: the user's "media" (or a driver's
// "PageSize") option, else the destination's default; Letter when unknown.
PaperSize DestinationPaper(const CupsLibrary& cups, http_t* http, cups_dest_t& dest) {
  for (const char* option : {"media", "PageSize"}) {
    if (const char* media = cups.getOption(option, dest.num_options, dest.options)) {
      return PaperNamed(media);
    }
  }
  PaperSize paper = PaperSize::Letter;
  if (cups_dinfo_t* info = cups.copyDestInfo(http, &dest)) {
    cups_size_t size = {};
    if (cups.getDestMediaDefault(http, &dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
      paper = PaperNamed(size.media);
    }
    cups.freeDestInfo(info);
  }
  return paper;
}

// The local date a sheet's footer shows, as 2027-01-03.
std::string Today() {
  std::time_t now = std::time(nullptr);
  std::tm local = {};
  char text[16] = "";
  if (localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

bool Succeeded(ipp_status_t status) { return status < IPP_STATUS_REDIRECTION_OTHER_SITE; }

// One job of one document. The destination's options (lpoptions) go with it,
// as with lp.
int SubmitJob(const CupsLibrary& cups, http_t* http, cups_dest_t& dest, std::string_view bytes,
              PrintJobKind kind, const PrintJobDescription& description) {
  // The scheduler heeds the raw option of a job sent this way only in its
  // format: a queue with a driver would filter text/plain all the same.
  bool raw = kind == PrintJobKind::Raw || RawOption(cups, dest);
  const char* format = raw ? CUPS_FORMAT_RAW : CUPS_FORMAT_TEXT;
  std::string pages;
  if (!RawDestination(cups, dest)) {
    // A page printer needs no setting up.
    if (kind == PrintJobKind::Raw) return 0;
    pages =
        PdfDocument(LayOutPrintJob(bytes, kind, DestinationPaper(cups, http, dest), description, Today()));
    bytes = pages;
    format = CUPS_FORMAT_PDF;
  }
  const std::string title = PrintJobTitle(description);
  int job = cups.createJob(http, dest.name, title.c_str(), dest.num_options, dest.options);
  if (job == 0) return EIO;
  TellServiceJob(job);
  bool sent = cups.startDocument(http, dest.name, job, title.c_str(), format, /*last_document=*/1) ==
                  HTTP_STATUS_CONTINUE &&
              cups.writeRequestData(http, bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE;
  // A finish that timed out reads as no error from the server: ask the connection too.
  bool finished = sent && Succeeded(cups.finishDocument(http, dest.name)) && cups.error(http) == 0;
  if (finished) return 0;
  // A half-made job must not print later; a connection that failed cannot cancel it.
  if (cups.error(http) == 0) cups.cancelJob(http, dest.name, job, 0);
  return EIO;
}

// 0 when the default destination is ready, else EIO.
int CheckReady(const CupsLibrary& cups) {
  http_t* http = ConnectToService(cups, kReadyTimeout);
  if (http == nullptr) return EIO;
  cups_dest_t* dest = DefaultDestination(cups, http);
  bool ready = dest != nullptr && DestinationReady(cups, *dest);
  if (dest != nullptr) cups.freeDests(1, dest);
  cups.close(http);
  return ready ? 0 : EIO;
}

int Submit(const CupsLibrary& cups, std::string_view bytes, PrintJobKind kind,
           const PrintJobDescription& description) {
  http_t* http = ConnectToService(cups, kSubmitTimeout);
  if (http == nullptr) return EIO;
  int error = EIO;
  if (cups_dest_t* dest = DefaultDestination(cups, http); dest != nullptr) {
    error = SubmitJob(cups, http, *dest, bytes, kind, description);
    cups.freeDests(1, dest);
  }
  cups.close(http);
  return error;
}

// A job whose submission failed or was cut off may still have been taken
// whole: confirmed when the service has it to print (0), else cancelled, so
// that it never prints after a failure was reported (EIO).
int SettleJob(const CupsLibrary& cups, int job) {
  http_t* http = ConnectToService(cups, kReadyTimeout);
  if (http == nullptr) return EIO;
  cups_job_t* jobs = nullptr;
  int count = cups.getJobs(http, &jobs, nullptr, /*myjobs=*/1, CUPS_WHICHJOBS_ALL);
  ipp_jstate_t state = IPP_JSTATE_ABORTED;  // a job the service does not know will not print
  for (int i = 0; i < count; ++i)
    if (jobs[i].id == job) state = jobs[i].state;
  if (jobs != nullptr) cups.freeJobs(count, jobs);
  // Held is also how a job waits for a document that never came whole.
  bool confirmed = count >= 0 && cups.error(http) == 0 &&
                   (state == IPP_JSTATE_PENDING || state == IPP_JSTATE_PROCESSING ||
                    state == IPP_JSTATE_STOPPED || state == IPP_JSTATE_COMPLETED);
  if (!confirmed && state != IPP_JSTATE_CANCELED && state != IPP_JSTATE_ABORTED)
    cups.cancelJob(http, nullptr, job, 0);
  cups.close(http);
  return confirmed ? 0 : EIO;
}

}  // namespace

bool PrinterReady() {
  const CupsLibrary* cups = Cups();
  if (cups == nullptr) return false;
  ServiceRun run = StartServiceRun();
  if (run.pid == 0) EndServiceRun(run, CheckReady(*cups));
  return AwaitServiceRun(run, kReadyDeadlineMilliseconds).error == 0;
}

int PrinterSubmit(std::string_view bytes, PrintJobKind kind, const PrintJobDescription& job) {
  const CupsLibrary* cups = Cups();
  if (cups == nullptr) return EIO;
  ServiceRun run = StartServiceRun();
  if (run.pid == 0) EndServiceRun(run, Submit(*cups, bytes, kind, job));
  ServiceOutcome outcome = AwaitServiceRun(run, kSubmitDeadlineMilliseconds);
  if (outcome.error == 0 || outcome.job == 0) return outcome.error;
  ServiceRun settle = StartServiceRun();
  if (settle.pid == 0) EndServiceRun(settle, SettleJob(*cups, outcome.job));
  return AwaitServiceRun(settle, kReadyDeadlineMilliseconds).error;
}
