/*
 * Checks the failure line and exit status that come from a printer's trouble, and the trip of an
 * outcome through its text form. The table runs PrinterFailure together with FailureLine and
 * ExitStatusOf, so a change in wording or in a status number shows up here as well.
 */
#include "platform/printer_outcome.h"

#include <gtest/gtest.h>

namespace {

// The defaults give a queue named by PRINTER; an empty origin stands for the service's default
// queue.
PrinterOutcome Outcome(PrinterTrouble trouble, std::string queue = "office", std::string origin = "PRINTER",
                       int job = 0) {
  PrinterOutcome outcome;
  outcome.trouble = trouble;
  outcome.queue = std::move(queue);
  outcome.origin = std::move(origin);
  // Set for every case, so the cases that expect a queue or plain "printer" also prove that the
  // service's address stays out of those messages.
  outcome.service = "/run/cups/cups.sock";
  outcome.job = job;
  return outcome;
}

TEST(PrinterFailure, NamesTheQueueWhereItCameFromAndTheReason) {
  struct Case {
    PrinterOutcome outcome;
    const char* message;
    int status;
  };
  const Case cases[] = {
      {Outcome(PrinterTrouble::NoSuchQueue), "print queue office (from PRINTER): no such queue", 69},
      {Outcome(PrinterTrouble::NoSuchQueue, "lab", "lpoptions"),
       "print queue lab (from lpoptions): no such queue", 69},
      {Outcome(PrinterTrouble::Stopped, "ledger", ""),
       "print queue ledger (the default): the queue is stopped", 75},
      {Outcome(PrinterTrouble::NotAccepting, "x", "LPDEST"),
       "print queue x (from LPDEST): the queue does not accept jobs", 75},
      {Outcome(PrinterTrouble::NoService), "print service /run/cups/cups.sock: no print service there", 69},
      {Outcome(PrinterTrouble::ServiceSilent), "print service /run/cups/cups.sock: it did not answer", 69},
      {Outcome(PrinterTrouble::NoDefaultQueue, "", ""), "printer: no default print queue", 69},
      {Outcome(PrinterTrouble::NoPrintLibrary, "", ""), "printer: the print library is not installed", 69},
      {Outcome(PrinterTrouble::Refused),
       "print queue office (from PRINTER): the print service "
       "refused the job",
       74},
      // A retry could print it twice: not the status that invites one.
      {Outcome(PrinterTrouble::MayStillPrint, "ledger", "", 17),
       "print queue ledger (the default): the print service did not answer; job 17 may still "
       "print",
       74},
  };
  for (const Case& c : cases) {
    RunFailure failure = PrinterFailure(c.outcome);
    EXPECT_EQ(FailureLine(failure), std::string("starledger: ") + c.message);
    // Checks kind and number in one step: Stopped becomes PrinterOff, which becomes 75. The
    // message tells which case failed.
    EXPECT_EQ(ExitStatusOf(failure.kind), c.status) << c.message;
  }
}

TEST(EncodePrinterOutcome, ComesBackWhole) {
  // The space in the queue's name must not split a field, and MayStillPrint, the highest number
  // the decoder takes, tests its upper bound.
  PrinterOutcome outcome = Outcome(PrinterTrouble::MayStillPrint, "a queue", "lpoptions", 123);
  PrinterOutcome back = DecodePrinterOutcome(EncodePrinterOutcome(outcome));
  EXPECT_EQ(back.trouble, outcome.trouble);
  EXPECT_EQ(back.queue, "a queue");
  EXPECT_EQ(back.origin, "lpoptions");
  EXPECT_EQ(back.service, "/run/cups/cups.sock");
  EXPECT_EQ(back.job, 123);
  // Nothing, or a line cut short, is no trouble the child told.
  for (const char* text : {"", "7\tq", "99\tq\t\t\t0"}) {
    // The first two texts split into one and two fields instead of five; the third has five, but
    // 99 is past the last enumerator.
    EXPECT_EQ(DecodePrinterOutcome(text).trouble, PrinterTrouble::None) << text;
  }
}

}  // namespace
