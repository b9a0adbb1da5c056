/*
 * Turns what was learned from the print service into a failure to report, and into one line of
 * text and back. PrinterFailure picks the kind and the reason from the trouble, while Queue and
 * Service word the thing that failed. The encoder and the decoder must agree on the number and
 * order of the fields.
 */
#include "platform/printer_outcome.h"

#include <cstdlib>
#include <vector>

namespace {

std::string Queue(const PrinterOutcome& outcome) {
  std::string what = "print queue " + outcome.queue;
  return what + (outcome.origin.empty() ? " (the default)" : " (from " + outcome.origin + ")");
}

std::string Service(const PrinterOutcome& outcome) {
  return outcome.service.empty() ? "print service" : "print service " + outcome.service;
}

}  // namespace

RunFailure PrinterFailure(const PrinterOutcome& outcome) {
  switch (outcome.trouble) {
    // None gives a failure too, in general words, so calling this does not by itself tell whether
    // anything went wrong.
    case PrinterTrouble::None: return {Failure::WriteFailed, Queue(outcome), "the job failed"};
    case PrinterTrouble::NoPrintLibrary:
      return {Failure::NoPrintService, "printer", "the print library is not installed"};
    case PrinterTrouble::NoService:
      return {Failure::NoPrintService, Service(outcome), "no print service there"};
    case PrinterTrouble::ServiceSilent:
      return {Failure::NoPrintService, Service(outcome), "it did not answer"};
    case PrinterTrouble::NoDefaultQueue:
      return {Failure::NoPrintService, "printer", "no default print queue"};
    case PrinterTrouble::NoSuchQueue: return {Failure::NoPrintService, Queue(outcome), "no such queue"};
    case PrinterTrouble::Stopped: return {Failure::PrinterOff, Queue(outcome), "the queue is stopped"};
    case PrinterTrouble::NotAccepting:
      return {Failure::PrinterOff, Queue(outcome), "the queue does not accept jobs"};
    case PrinterTrouble::Refused:
      return {Failure::WriteFailed, Queue(outcome), "the print service refused the job"};
    case PrinterTrouble::MayStillPrint:
      return {Failure::WriteFailed, Queue(outcome),
              "the print service did not answer; job " + std::to_string(outcome.job) + " may still print"};
  }
  return {Failure::WriteFailed, Queue(outcome), "the job failed"};
}

// The trouble travels as its enumerator's number, MayStillPrint as 9, so both ends need the same
// order of PrinterTrouble.
std::string EncodePrinterOutcome(const PrinterOutcome& outcome) {
  // Fields apart by a tab, which no queue name, file name or address of a
  // print service holds.
  return std::to_string(static_cast<int>(outcome.trouble)) + '\t' + outcome.queue + '\t' + outcome.origin +
         '\t' + outcome.service + '\t' + std::to_string(outcome.job);
}

PrinterOutcome DecodePrinterOutcome(std::string_view text) {
  std::vector<std::string> fields;
  for (;;) {
    std::size_t tab = text.find('\t');
    // Without a further tab, substr takes the whole rest, so the last field is stored before the
    // loop ends; empty text gives one empty field.
    fields.emplace_back(text.substr(0, tab));
    if (tab == std::string_view::npos) break;
    text.remove_prefix(tab + 1);
  }
  PrinterOutcome outcome;
  // A tab inside a name would make a sixth field and lose the whole outcome here.
  if (fields.size() != 5) return outcome;
  int trouble = std::atoi(fields[0].c_str());
  // The bound is the last enumerator: one added after MayStillPrint would be read as None until
  // this line names it. A number out of range still lets the other fields through.
  if (trouble >= 0 && trouble <= static_cast<int>(PrinterTrouble::MayStillPrint))
    outcome.trouble = static_cast<PrinterTrouble>(trouble);
  outcome.queue = fields[1];
  outcome.origin = fields[2];
  outcome.service = fields[3];
  outcome.job = std::atoi(fields[4].c_str());
  return outcome;
}
