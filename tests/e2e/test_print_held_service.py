"""A print service that took a whole job and then holds every answer back
(a scheduler stopped for a while, a proxy that stalls) is never both
printed and reported failed: within the submission's deadline the late
answer counts; past it, the question about the job waits longer than a
check, and a fate still unknown is said as such, never "turned off"."""
import subprocess
import threading
import time
import unittest

from harness import INIT_PRINTER_LINE, STARLEDGER, Session, session_env
from printer_fixture import INIT_SEQUENCE, PRINTER_OFF, RAW_JOB, TEXT_JOB, PrinterTestCase
from service_proxy import ServiceProxy

# A job's document begins where its format is named (raw bytes or a
# listing's text); the last chunk of a chunked body ends it.
DOCUMENT_FORMATS = (b"application/vnd.cups-raw", b"text/plain")
DOCUMENT_END = b"0\r\n\r\n"
# Longer than a per-read timeout would wait, within the submission's deadline (30 s).
SHORT_HOLD = 16
# Beyond the submission's deadline and the question about the job after it (10 s).
LONG_HOLD = 46


class HeldService(ServiceProxy):
    """Passes every byte both ways; once a job's document has gone through
    whole, every answer on every connection, new ones too, waits until
    `hold` seconds after that."""

    def __init__(self, target, hold):
        self.hold = hold
        self.held_until = None
        self.lock = threading.Lock()
        super().__init__(target)

    def answer(self, chunk, sent, client, first):
        with self.lock:
            document = any(name in sent for name in DOCUMENT_FORMATS)
            if self.held_until is None and document and sent.endswith(DOCUMENT_END):
                self.held_until = time.monotonic() + self.hold
            until = self.held_until
        if until is not None and self.closed.wait(max(0, until - time.monotonic())):
            return
        client.sendall(chunk)


class HeldServiceTest(PrinterTestCase):
    def held(self, hold):
        return self.env_through(HeldService, hold)

    def test_an_answer_held_for_seconds_still_counts_as_printed(self):
        s = Session([self.dir], env=self.held(SHORT_HOLD), timeout=SHORT_HOLD + 20)
        s.expect(INIT_PRINTER_LINE)
        s.send("8")
        after = s.expect(INIT_PRINTER_LINE)
        self.assertNotIn(PRINTER_OFF.encode(), after)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(self.new_jobs(1), [(RAW_JOB, INIT_SEQUENCE)])

    def test_a_job_whose_fate_is_not_known_is_said_to_may_still_print(self):
        done = subprocess.run([STARLEDGER, "--report", "3", "--show-all", "--printer", "."],
                              cwd=self.dir, stdin=subprocess.DEVNULL, capture_output=True,
                              env=session_env(**self.held(LONG_HOLD)), timeout=LONG_HOLD + 20)
        [job] = self.printer.wait_for_jobs(self.jobs_before + 1, seconds=30)[self.jobs_before:]
        number = self.printer.job_numbers()[-1]
        self.assertEqual((done.returncode, done.stdout, done.stderr.decode()),
                         (74, b"", "starledger: print queue ledger (the default): the print service"
                                   " did not answer; job %d may still print\n" % number))
        # And it did print: once.
        self.assertEqual(job[0], TEXT_JOB)
        self.assertEqual(len(self.printer.settled_jobs()), self.jobs_before + 1)


if __name__ == "__main__":
    unittest.main()
