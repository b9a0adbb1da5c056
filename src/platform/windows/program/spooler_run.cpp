// PrinterReady and PrinterSubmit: the spooler's exchanges (printer.cpp) on a
// worker thread, waited for at most the deadline.
#include "platform/windows/program/spooler_run.h"

#include <cerrno>
#include <memory>
#include <string>

#include "platform/windows/program/spooler_library.h"

namespace {

// As on POSIX: a ready check answers in milliseconds; a submission of a
// report is a few kilobytes.
constexpr DWORD kReadyDeadlineMilliseconds = 3000;
constexpr DWORD kSubmitDeadlineMilliseconds = 30000;
// The cancellation of a cut job gets a short deadline of its own.
constexpr DWORD kCancelDeadlineMilliseconds = 3000;

enum class Task { CheckReady, Submit, Cancel };

// Shared by the program and its worker, which may outlive the wait.
struct Exchange {
  Task task;
  std::string bytes;
  PrintJobKind kind = PrintJobKind::Raw;
  PrintJobDescription description;
  PrinterOutcome outcome;  // the worker's; read only once it has finished
  std::atomic<DWORD> job{0};
  std::atomic<int> result{EIO};
};

// Deletes the printer's job `job` (a cut one).
int CancelJob(DWORD job) {
  const SpoolerLibrary* spooler = Spooler();
  if (spooler == nullptr) return EIO;
  std::wstring name = DefaultPrinter(*spooler);
  HANDLE printer = OpenPrinterNamed(*spooler, name);
  if (printer == nullptr) return EIO;
  bool cancelled = spooler->setJob(printer, job, 0, nullptr, JOB_CONTROL_DELETE) != 0;
  spooler->closePrinter(printer);
  return cancelled ? 0 : EIO;
}

DWORD WINAPI Work(void* parameter) {
  // The thread's own share of the exchange.
  std::unique_ptr<std::shared_ptr<Exchange>> owned(static_cast<std::shared_ptr<Exchange>*>(parameter));
  Exchange& exchange = **owned;
  switch (exchange.task) {
    case Task::CheckReady: exchange.result = SpoolerReady(exchange.outcome) ? 0 : EIO; break;
    case Task::Submit:
      exchange.result =
          SpoolerSubmit(exchange.bytes, exchange.kind, exchange.description, exchange.outcome, exchange.job);
      break;
    case Task::Cancel: exchange.result = CancelJob(exchange.job); break;
  }
  return 0;
}

// What the last exchange found (printer_outcome.h).
PrinterOutcome lastOutcome;

// The exchange's result, or EIO when the worker could not start or did not
// finish in time; `job` is the job it had begun. Keeps what the exchange
// found in lastOutcome; a worker cut off has found nothing the program may read.
int Run(const std::shared_ptr<Exchange>& exchange, DWORD milliseconds, DWORD& job) {
  lastOutcome = PrinterOutcome{};
  auto* share = new std::shared_ptr<Exchange>(exchange);
  HANDLE worker = CreateThread(nullptr, 0, Work, share, 0, nullptr);
  if (worker == nullptr) {
    delete share;
    lastOutcome.trouble = PrinterTrouble::NoService;
    return EIO;
  }
  bool finished = WaitForSingleObject(worker, milliseconds) == WAIT_OBJECT_0;
  CloseHandle(worker);
  job = exchange->job;
  if (!finished) {
    lastOutcome.trouble = PrinterTrouble::ServiceSilent;
    return EIO;
  }
  lastOutcome = exchange->outcome;
  return exchange->result.load();
}

}  // namespace

const PrinterOutcome& LastPrinterOutcome() { return lastOutcome; }

bool PrinterReady() {
  auto exchange = std::make_shared<Exchange>();
  exchange->task = Task::CheckReady;
  DWORD job = 0;
  return Run(exchange, kReadyDeadlineMilliseconds, job) == 0;
}

int PrinterSubmit(std::string_view bytes, PrintJobKind kind, const PrintJobDescription& job) {
  auto exchange = std::make_shared<Exchange>();
  exchange->task = Task::Submit;
  exchange->bytes = bytes;
  exchange->kind = kind;
  exchange->description = job;
  DWORD spooled = 0;
  int error = Run(exchange, kSubmitDeadlineMilliseconds, spooled);
  lastOutcome.job = static_cast<int>(spooled);
  if (error == 0 || spooled == 0) return error;
  // Cut (or failed) with a job begun: it must not print after the failure.
  // A cut job may have reached the printer (or, under Wine, the print
  // service) before it was deleted: that is said rather than "off".
  PrinterOutcome outcome = lastOutcome;
  if (outcome.trouble == PrinterTrouble::ServiceSilent) outcome.trouble = PrinterTrouble::MayStillPrint;
  outcome.job = static_cast<int>(spooled);
  auto cancel = std::make_shared<Exchange>();
  cancel->task = Task::Cancel;
  cancel->job = spooled;
  DWORD none = 0;
  Run(cancel, kCancelDeadlineMilliseconds, none);
  lastOutcome = outcome;
  return error;
}
