"""A print job cut off by the deadline tells the truth: a job the print
service took whole is confirmed (the program asks the service for it) and
counts as printed; one it did not take whole is cancelled before the failure
is reported. Never both printed and reported failed. Each case waits for
the submission to give up on the answer (about 10 s)."""
import unittest

from harness import INIT_PRINTER_LINE, Session
from printer_fixture import INIT_SEQUENCE, PRINTER_OFF, RAW_JOB, PrinterTestCase
from service_proxy import ServiceProxy

# Beyond the submission's wait for an answer and its deadline (30 s).
LATE_SECONDS = 40
# The job's document begins where its format is named; the last chunk of
# a chunked body ends it.
DOCUMENT_START = b"application/vnd.cups-raw"
DOCUMENT_END = b"0\r\n\r\n"


class DocumentStallingService(ServiceProxy):
    """A print service that passes every byte both ways until a connection
    sends a job's document; then, with `late_answer`, the document goes
    through whole and the answer to it comes after LATE_SECONDS; otherwise
    the document is held back and never arrives."""

    def __init__(self, target, late_answer):
        self.late_answer = late_answer
        super().__init__(target)

    def request(self, chunk, sent, server):
        if self.late_answer or DOCUMENT_START not in sent:
            server.sendall(chunk)

    def answer(self, chunk, sent, client, first):
        document_sent = DOCUMENT_START in sent and sent.endswith(DOCUMENT_END)
        if self.late_answer and document_sent and self.closed.wait(LATE_SECONDS):
            return
        client.sendall(chunk)


class CutJobTest(PrinterTestCase):
    def init_printer_through(self, late_answer):
        s = Session([self.dir], env=self.env_through(DocumentStallingService, late_answer),
                    timeout=LATE_SECONDS + 10)
        s.expect(INIT_PRINTER_LINE)
        s.send("8")
        return s

    def test_a_job_taken_whole_but_answered_late_counts_as_printed(self):
        s = self.init_printer_through(late_answer=True)
        after = s.expect(INIT_PRINTER_LINE)
        self.assertNotIn(PRINTER_OFF.encode(), after)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(self.new_jobs(1), [(RAW_JOB, INIT_SEQUENCE)])

    def test_a_job_not_taken_whole_is_cancelled_before_the_failure(self):
        s = self.init_printer_through(late_answer=False)
        s.expect(PRINTER_OFF)
        s.expect("Proceed ?")
        # Nothing printed, and nothing left in the queue to print later.
        self.assertEqual(self.printer.queued(), [])
        s.send("n")
        self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(self.printer.settled_jobs()[self.jobs_before:], [])


if __name__ == "__main__":
    unittest.main()
