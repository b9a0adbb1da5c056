// The printer: the user's default destination of the system print service,
// reached through libcups (loaded at first use, cups_library.h). Every
// exchange runs on a connection of the program's own, in a child process
// with one deadline (service_run.h), so a print service that is down, hung
// or slow gives an error, never a long wait. A raw destination gets the
// report's bytes; a page printer gets them laid out on its sheets as one PDF
// of the program's own. What each exchange found is kept for the unattended
// run's messages (printer_outcome.h).
#include "platform/printer.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "paper/pdf_writer.h"
#include "platform/game_files.h"
#include "platform/posix/program/cups_library.h"
#include "platform/posix/program/service_run.h"
#include "platform/print_layout.h"
#include "platform/printer_outcome.h"

namespace {

// A local or nearby print service answers in a few milliseconds.
constexpr int kConnectMilliseconds = 1000;
// The most the whole check, the whole submission of a job and the question
// about a job whose submission was cut may take, even from a service that
// keeps sending a byte now and then. These bound every wait: libcups' own
// timeout per read (httpSetTimeout) would make it read each reply a field
// at a time, 20,000 system calls for one PDF job and twice its time.
constexpr int kReadyDeadlineMilliseconds = 3000;
constexpr int kSubmitDeadlineMilliseconds = 30000;
// A service that held the submission's answer back may still be busy: the
// question about the job waits longer than a check before it says that the
// job's fate is not known.
constexpr int kSettleDeadlineMilliseconds = 10000;

// How long the child of a check that found the printer ready waits for its
// job; the program hands it one only within half of this, so that the child
// is sure to be there.
constexpr int kFollowUpWindowMilliseconds = 2000;
constexpr long long kFollowUpMilliseconds = kFollowUpWindowMilliseconds / 2;

// What the last exchange found (printer_outcome.h).
PrinterOutcome lastOutcome;

// The child of the last check, while it waits for its job.
ServiceRun checkedRun;
long long checkedAt = 0;

long long NowMilliseconds() {
  timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The child of the last check, ended if it waits still.
void EndCheckedRun() {
  if (checkedRun.pid > 0) EndServiceWait(checkedRun);
  checkedRun = ServiceRun{};
}

// Where the print service is: its socket's path, or host and port.
std::string ServiceAddress(const CupsLibrary& cups) {
  std::string server = cups.server();
  if (server.empty() || server[0] == '/') return server;
  return server + ":" + std::to_string(cups.port());
}

http_t* ConnectToService(const CupsLibrary& cups) {
  // cupsServer and ippPort honour CUPS_SERVER and client.conf, as lp does.
  return cups.connect(cups.server(), cups.port(), nullptr, AF_UNSPEC, cups.encryption(),
                      /*blocking=*/1, kConnectMilliseconds, nullptr);
}

// The queue an lpoptions file makes the default ("Default NAME[/INSTANCE]
// ..."); empty when it names none.
std::string LpoptionsDefault(const std::string& path) {
  // Read as bytes: the stream library would link its locale machinery into
  // the program, whose relocations every start would pay for.
  constexpr std::size_t kMostBytes = std::size_t{1} << 20;
  auto bytes = ReadGameFile(path, kMostBytes);
  if (!bytes) return {};
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  std::string name;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.rfind("Default ", 0) != 0) continue;
    name = std::string(line.substr(8, line.find_first_of(" /\t", 8) - 8));
  }
  return name;
}

// The destination the user named, as libcups looks for it: LPDEST, PRINTER
// (but not "lp"), the user's lpoptions, the system's; empty when none names
// one (the service's default is taken then).
PrinterOutcome UserDefaultQueue() {
  PrinterOutcome named;
  for (const char* variable : {"LPDEST", "PRINTER"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    if (std::strcmp(variable, "PRINTER") == 0 && std::strcmp(value, "lp") == 0) continue;
    named.queue = value;
    named.origin = variable;
    return named;
  }
  std::string files[2];
  if (const char* home = std::getenv("HOME")) files[0] = std::string(home) + "/.cups/lpoptions";
  const char* root = std::getenv("CUPS_SERVERROOT");
  files[1] = std::string(root != nullptr ? root : "/etc/cups") + "/lpoptions";
  for (const std::string& file : files) {
    if (file.empty()) continue;
    named.queue = LpoptionsDefault(file);
    if (named.queue.empty()) continue;
    named.origin = "lpoptions";
    return named;
  }
  return named;
}

// The default destination as lp chooses it: LPDEST, PRINTER, lpoptions, then
// the server's default. Null when there is none or the service failed, with
// the reason in `outcome`; else `outcome` names the queue.
cups_dest_t* DefaultDestination(const CupsLibrary& cups, http_t* http, PrinterOutcome& outcome) {
  PrinterOutcome named = UserDefaultQueue();
  cups_dest_t* dest = cups.getNamedDest(http, nullptr, nullptr);
  if (dest != nullptr && cups.error(http) != 0) {
    cups.freeDests(1, dest);
    dest = nullptr;
  }
  outcome.queue = dest != nullptr ? dest->name : named.queue;
  outcome.origin = named.origin;
  if (dest != nullptr) return dest;
  if (cups.error(http) != 0 || cups.lastError() >= IPP_STATUS_ERROR_INTERNAL)
    outcome.trouble = PrinterTrouble::ServiceSilent;
  else
    outcome.trouble = named.queue.empty() ? PrinterTrouble::NoDefaultQueue : PrinterTrouble::NoSuchQueue;
  return nullptr;
}

bool OptionIs(const CupsLibrary& cups, const cups_dest_t& dest, const char* name, const char* value) {
  const char* actual = cups.getOption(name, dest.num_options, dest.options);
  return actual != nullptr && std::strcmp(actual, value) == 0;
}

// Stopped (printer-state 5) or rejecting jobs means off; a destination that
// does not state these (not yet set up by the service) may still take a job.
PrinterTrouble DestinationTrouble(const CupsLibrary& cups, const cups_dest_t& dest) {
  if (OptionIs(cups, dest, "printer-state", "5")) return PrinterTrouble::Stopped;
  if (OptionIs(cups, dest, "printer-is-accepting-jobs", "false")) return PrinterTrouble::NotAccepting;
  return PrinterTrouble::None;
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
              PrintJobKind kind, const PrintJobDescription& description, PrinterOutcome& outcome) {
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
  if (job == 0) {
    outcome.trouble = cups.lastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS ? PrinterTrouble::NotAccepting
                                                                              : PrinterTrouble::Refused;
    return EIO;
  }
  outcome.job = job;
  TellServiceJob(job);
  bool sent = cups.startDocument(http, dest.name, job, title.c_str(), format, /*last_document=*/1) ==
                  HTTP_STATUS_CONTINUE &&
              cups.writeRequestData(http, bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE;
  // A finish that failed on the connection reads as no error from the server: ask the connection too.
  bool finished = sent && Succeeded(cups.finishDocument(http, dest.name)) && cups.error(http) == 0;
  if (finished) return 0;
  outcome.trouble = PrinterTrouble::Refused;
  // A half-made job must not print later; a connection that failed cannot cancel it.
  if (cups.error(http) == 0) cups.cancelJob(http, dest.name, job, 0);
  return EIO;
}

// In the child: tells the program what the exchange found and ends with its
// error (0 when nothing was wrong).
[[noreturn]] void EndExchange(const ServiceRun& run, PrinterOutcome outcome, int error) {
  if (error != 0 && outcome.trouble == PrinterTrouble::None) outcome.trouble = PrinterTrouble::Refused;
  TellServiceDetail(EncodePrinterOutcome(outcome));
  EndServiceRun(run, error);
}

// A job as the program hands it to a child that checked its printer: its
// kind, player, turn and the report's name on a line, then the bytes.
std::string JobMessage(std::string_view bytes, PrintJobKind kind, const PrintJobDescription& job) {
  return std::to_string(static_cast<int>(kind)) + ' ' + std::to_string(job.player) + ' ' +
         std::to_string(job.turn) + ' ' + job.report + '\n' + std::string(bytes);
}

struct JobOfMessage {
  PrintJobKind kind = PrintJobKind::Raw;
  PrintJobDescription description;
  std::string_view bytes;
};

JobOfMessage ReadJobMessage(std::string_view message) {
  JobOfMessage job;
  std::size_t end = message.find('\n');
  std::string line(message.substr(0, end));
  int kind = 0;
  int length = 0;
  if (std::sscanf(line.c_str(), "%d %d %d %n", &kind, &job.description.player, &job.description.turn,
                  &length) == 3)
    job.description.report = line.substr(static_cast<std::size_t>(length));
  job.kind = static_cast<PrintJobKind>(kind);
  job.bytes = end == std::string_view::npos ? std::string_view() : message.substr(end + 1);
  return job;
}

// In the child: the default destination's check, the trouble, if any, told
// to the program. A printer found ready keeps the child, its connection and
// the destination for a moment: the job that follows at once (an analysis
// page, an unattended run) is submitted on them.
[[noreturn]] void CheckReady(const CupsLibrary& cups, const ServiceRun& run) {
  PrinterOutcome outcome;
  http_t* http = ConnectToService(cups);
  if (http == nullptr) {
    outcome.trouble = PrinterTrouble::NoService;
    EndExchange(run, outcome, EIO);
  }
  cups_dest_t* dest = DefaultDestination(cups, http, outcome);
  if (dest != nullptr) outcome.trouble = DestinationTrouble(cups, *dest);
  if (outcome.trouble != PrinterTrouble::None) EndExchange(run, outcome, EIO);
  TellServiceDetail(EncodePrinterOutcome(outcome));
  std::string message = OfferFollowUp(run, kFollowUpWindowMilliseconds);
  JobOfMessage job = ReadJobMessage(message);
  // The queue again, for the message of a submission the deadline cuts.
  TellServiceDetail(EncodePrinterOutcome(outcome));
  int error = SubmitJob(cups, http, *dest, job.bytes, job.kind, job.description, outcome);
  EndExchange(run, outcome, error);
}

int Submit(const CupsLibrary& cups, std::string_view bytes, PrintJobKind kind,
           const PrintJobDescription& description, PrinterOutcome& outcome) {
  http_t* http = ConnectToService(cups);
  if (http == nullptr) {
    outcome.trouble = PrinterTrouble::NoService;
    return EIO;
  }
  int error = EIO;
  if (cups_dest_t* dest = DefaultDestination(cups, http, outcome); dest != nullptr) {
    // The queue, for the message of a submission the deadline cuts.
    TellServiceDetail(EncodePrinterOutcome(outcome));
    error = SubmitJob(cups, http, *dest, bytes, kind, description, outcome);
    cups.freeDests(1, dest);
  }
  cups.close(http);
  return error;
}

// A job whose submission failed or was cut off may still have been taken
// whole: confirmed when the service has it to print (0), else cancelled, so
// that it never prints after a failure was reported (ECANCELED). EIO when
// neither could be done: the job may still print.
int SettleJob(const CupsLibrary& cups, int job) {
  http_t* http = ConnectToService(cups);
  if (http == nullptr) return EIO;
  cups_job_t* jobs = nullptr;
  int count = cups.getJobs(http, &jobs, nullptr, /*myjobs=*/1, CUPS_WHICHJOBS_ALL);
  bool answered = count >= 0 && cups.error(http) == 0 && cups.lastError() < IPP_STATUS_ERROR_INTERNAL;
  ipp_jstate_t state = IPP_JSTATE_ABORTED;  // a job the service does not know will not print
  for (int i = 0; i < count; ++i)
    if (jobs[i].id == job) state = jobs[i].state;
  if (jobs != nullptr) cups.freeJobs(count, jobs);
  // Held is also how a job waits for a document that never came whole.
  bool printing = state == IPP_JSTATE_PENDING || state == IPP_JSTATE_PROCESSING ||
                  state == IPP_JSTATE_STOPPED || state == IPP_JSTATE_COMPLETED;
  bool ended = state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED;
  int result = EIO;
  if (answered && printing) result = 0;
  if (answered && !printing && !ended && Succeeded(cups.cancelJob(http, nullptr, job, 0)) &&
      cups.error(http) == 0)
    ended = true;
  if (answered && ended) result = ECANCELED;
  cups.close(http);
  return result;
}

}  // namespace

const PrinterOutcome& LastPrinterOutcome() { return lastOutcome; }

bool PrinterReady() {
  const CupsLibrary* cups = Cups();
  if (cups == nullptr) {
    lastOutcome = PrinterOutcome{};
    lastOutcome.trouble = PrinterTrouble::NoPrintLibrary;
    return false;
  }
  EndCheckedRun();
  ServiceRun run = StartServiceRun(/*followUp=*/true);
  if (run.pid == 0) CheckReady(*cups, run);
  ServiceOutcome told = AwaitServiceRun(run, kReadyDeadlineMilliseconds);
  if (told.waiting) {
    checkedRun = run;
    checkedAt = NowMilliseconds();
  }
  lastOutcome = DecodePrinterOutcome(told.detail);
  // A child that told nothing was cut off by the deadline.
  if (told.error != 0 && lastOutcome.trouble == PrinterTrouble::None)
    lastOutcome.trouble = PrinterTrouble::ServiceSilent;
  lastOutcome.service = ServiceAddress(*cups);
  return told.error == 0;
}

int PrinterSubmit(std::string_view bytes, PrintJobKind kind, const PrintJobDescription& job) {
  const CupsLibrary* cups = Cups();
  if (cups == nullptr) {
    lastOutcome = PrinterOutcome{};
    lastOutcome.trouble = PrinterTrouble::NoPrintLibrary;
    return EIO;
  }
  ServiceOutcome told;
  bool handed = false;
  // The job right after its check goes to the check's child; one that
  // vanished before it took the job made none, and a new child submits it.
  if (checkedRun.pid > 0 && NowMilliseconds() - checkedAt < kFollowUpMilliseconds &&
      SendFollowUp(checkedRun, JobMessage(bytes, kind, job))) {
    told = AwaitServiceRun(checkedRun, kSubmitDeadlineMilliseconds);
    handed = !told.vanished;
    checkedRun = ServiceRun{};
  }
  EndCheckedRun();
  if (!handed) {
    ServiceRun run = StartServiceRun();
    if (run.pid == 0) {
      PrinterOutcome outcome;
      int error = Submit(*cups, bytes, kind, job, outcome);
      EndExchange(run, outcome, error);
    }
    told = AwaitServiceRun(run, kSubmitDeadlineMilliseconds);
  }
  lastOutcome = DecodePrinterOutcome(told.detail);
  lastOutcome.service = ServiceAddress(*cups);
  lastOutcome.job = told.job;
  if (told.error == 0) return 0;
  if (lastOutcome.trouble == PrinterTrouble::None) lastOutcome.trouble = PrinterTrouble::ServiceSilent;
  if (told.job == 0) return told.error;
  ServiceRun settle = StartServiceRun();
  if (settle.pid == 0) EndServiceRun(settle, SettleJob(*cups, told.job));
  int settled = AwaitServiceRun(settle, kSettleDeadlineMilliseconds).error;
  if (settled == 0) {
    lastOutcome.trouble = PrinterTrouble::None;
    return 0;
  }
  // Cancelled: nothing prints, and the reason the submission gave stands.
  if (settled != ECANCELED) lastOutcome.trouble = PrinterTrouble::MayStillPrint;
  return EIO;
}
