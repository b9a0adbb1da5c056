"""An unattended run's printer troubles, each one line naming the queue or
the print service and the reason, with a status a script can act on: 69
for a queue or a service that is not there, 75 for a printer that is off
(try again later)."""
import os
import subprocess
import unittest

from harness import STARLEDGER, session_env
from printer_fixture import PrinterTestCase, SilentService, client_env

RUN_TIMEOUT = 60
ANALYSIS = ["--report", "7", "--printer", "."]
LISTING = ["--report", "3", "--show-all", "--printer", "."]


class UnattendedPrinterTroubleTest(PrinterTestCase):
    """The print service's raw queue "ledger" is the default."""

    def run_unattended(self, args, **env):
        done = subprocess.run([STARLEDGER, *args], cwd=self.dir, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=RUN_TIMEOUT,
                              env=session_env(**{**self.printer.env, **env}))
        return done.returncode, done.stdout, done.stderr.decode()

    def assert_fails(self, status, line, args=ANALYSIS, **env):
        self.assertEqual(self.run_unattended(args, **env), (status, b"", "starledger: %s\n" % line))
        self.assertEqual(self.printer.settled_jobs()[self.jobs_before:], [])

    def write_lpoptions(self, text):
        folder = os.path.join(self.printer.env["HOME"], ".cups")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "lpoptions")
        with open(path, "w") as f:
            f.write(text)
        self.addCleanup(os.remove, path)

    def test_a_queue_that_does_not_exist_and_where_its_name_came_from(self):
        cases = [
            ("PRINTER", {"PRINTER": "office"}, None),
            ("LPDEST", {"LPDEST": "office", "PRINTER": "ledger"}, None),
            ("lpoptions", {}, "Default office/draft\n"),
        ]
        for origin, env, lpoptions in cases:
            with self.subTest(origin):
                if lpoptions:
                    self.write_lpoptions(lpoptions)
                for args in (ANALYSIS, LISTING):
                    self.assert_fails(69, "print queue office (from %s): no such queue" % origin,
                                      args, **env)

    def test_a_printer_that_is_off_is_worth_a_later_try(self):
        cases = [
            ("stopped", "print queue ledger (the default): the queue is stopped"),
            ("rejecting", "print queue ledger (the default): the queue does not accept jobs"),
            ("both", "print queue ledger (the default): the queue is stopped"),
        ]
        for how, line in cases:
            with self.subTest(how):
                self.printer.on()
                self.printer.off(how)
                for args in (ANALYSIS, LISTING):
                    self.assert_fails(75, line, args)
        self.printer.on()

    def test_no_print_service_names_its_address(self):
        silent = SilentService()
        self.addCleanup(silent.close)
        missing = client_env(self)
        cases = [
            (missing, "print service %s: no print service there" % missing["CUPS_SERVER"]),
            ({**missing, "CUPS_SERVER": silent.path},
             "print service %s: it did not answer" % silent.path),
        ]
        for env, line in cases:
            with self.subTest(line):
                self.assert_fails(69, line, **env)

    def test_a_queue_that_is_ready_prints_silently(self):
        self.assertEqual(self.run_unattended(ANALYSIS), (0, b"", ""))
        self.assertEqual(len(self.printer.wait_for_jobs(self.jobs_before + 1)), self.jobs_before + 1)

    def test_verbose_names_each_jobs_queue_and_number(self):
        status, out, err = self.run_unattended(["--report", "3,7", "--show-all", "--printer",
                                                "--verbose", "."], PRINTER="ledger")
        self.printer.wait_for_jobs(self.jobs_before + 2)
        first, second = self.printer.job_numbers()[self.jobs_before:]
        self.assertEqual((status, out, err),
                         (0, b"", "starledger: listing 3: print queue ledger, job %d\n"
                                  "starledger: analysis: print queue ledger, job %d\n" % (first, second)))


if __name__ == "__main__":
    unittest.main()
