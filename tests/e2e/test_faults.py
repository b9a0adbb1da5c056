"""Real faults end to end: a full disk under a listing, a printer that goes
off during a listing, the console going away under each kind of prompt, and
piped input that ends at each kind of prompt.

Covered elsewhere and not repeated here: the analysis page on a full disk and
in a missing directory (test_analysis), a listing file in a missing directory
(test_report_menu), the printer off and switched on between the questions
(test_printing), the terminal closed at the player menu (test_terminal). Here
the printer goes the other way: on at the probe, off before the listing ends.
"""
import errno
import os
import pty
import resource
import signal
import subprocess
import time
import unittest

from harness import (DEVICE_PROMPT, FATAL_EIO, FATAL_ENOSPC, FILE_NAME_PROMPT, PAGE_PROMPT,
                     PASSWORD_PROMPT, PLAYER_PROMPT, REPORT_MENU_END, SHOW_ALL, STARLEDGER,
                     SampleGameTestCase, Session, session_env)
from printer_fixture import start_print_service

FATAL_EFBIG = "Runtime error: I/O error 27 (File too large)"

# The longest a program may take to notice that its console went away, and
# the most processor time it may spend on the way: one that spins on a dead
# terminal burns the whole wait.
ENDS_WITHIN_SECONDS = 5
MOST_CPU_SECONDS = 1.0


@unittest.skipUnless(os.path.exists("/dev/full"), "needs /dev/full")
class FullDiskTest(SampleGameTestCase):
    def test_listing_on_a_full_disk_ends_with_the_fatal_report(self):
        for layout in ("1", "3"):
            with self.subTest(layout=layout):
                s = Session([self.dir])
                s.expect(PLAYER_PROMPT)
                s.send("1")
                s.expect(REPORT_MENU_END)
                s.send(layout)
                s.expect(DEVICE_PROMPT)
                s.send("f")
                s.expect(FILE_NAME_PROMPT)
                s.sendline("/dev/full")
                s.expect(SHOW_ALL)
                s.send("y")
                s.expect(FATAL_ENOSPC)
                self.assertEqual(s.wait_exit(), errno.ENOSPC)
                # The report is the last thing shown: no menu after it.
                self.assertNotIn(b"select output", s.output.split(FATAL_ENOSPC.encode())[-1])


class FileSizeLimitTest(SampleGameTestCase):
    def test_listing_beyond_the_limit_ends_with_the_fatal_report(self):
        def limit_file_size():
            # As from a shell: SIGXFSZ at its default (Python ignores it), one
            # kilobyte of file size, so the listing's first write fails.
            signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
            resource.setrlimit(resource.RLIMIT_FSIZE, (1024, 1024))

        result = subprocess.run([STARLEDGER, self.dir], input=b"13fbig.txt\ny",
                                stdout=subprocess.PIPE, env=session_env(), timeout=20,
                                preexec_fn=limit_file_size)
        self.assertEqual(result.returncode, errno.EFBIG)
        self.assertTrue(result.stdout.endswith(FATAL_EFBIG.encode() + b"\r\n"), result.stdout[-80:])


class ConsoleFailedTest(SampleGameTestCase):
    def test_the_fatal_report_reaches_standard_error(self):
        def close_standard_output():
            os.close(1)

        # (what, standard output, what to do before the program starts, error)
        cases = [
            ("a full disk", "/dev/full", None, errno.ENOSPC),
            ("closed", None, close_standard_output, errno.EBADF),
        ]
        for what, output, prepare, error in cases:
            with self.subTest(what):
                stdout = open(output, "wb") if output else None
                try:
                    result = subprocess.run([STARLEDGER, self.dir], input=b"1", stdout=stdout,
                                            stderr=subprocess.PIPE, env=session_env(),
                                            timeout=20, preexec_fn=prepare)
                finally:
                    if stdout:
                        stdout.close()
                self.assertEqual(result.returncode, error)
                self.assertEqual(result.stderr, b"Runtime error: I/O error %d (%s)\r\n"
                                 % (error, os.strerror(error).encode()))


class PrinterGoneTest(SampleGameTestCase):
    """The printer answers the probe line and goes off before the listing is
    sent (the reverse, off at the probe and on before "Proceed ?", is in
    test_printing): the job fails when the listing closes, and the error ends
    the program at the next menu line."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.printer = start_print_service(cls)

    def test_printer_off_between_the_probe_and_the_end_of_the_listing(self):
        self.printer.on()
        jobs_before = self.printer.job_count()
        s = Session([self.dir], env=self.printer.env)
        s.expect(PLAYER_PROMPT)
        s.send("1")
        s.expect(REPORT_MENU_END)
        s.send("3")
        s.expect(DEVICE_PROMPT)
        s.send("p")
        s.expect(SHOW_ALL)
        self.printer.off()
        s.send("y")
        s.expect(FATAL_EIO)
        self.assertEqual(s.wait_exit(), errno.EIO)
        self.assertNotIn(b"select output", s.output.split(FATAL_EIO.encode())[-1])
        self.assertEqual(self.printer.settled_jobs()[jobs_before:], [])
        self.assertEqual(self.printer.queued(), [])


class ConsoleGoneTest(SampleGameTestCase):
    """The pseudo-terminal is closed under the program while it waits at a
    prompt. It must end soon after, without spinning."""

    # (what, keys that reach the prompt, text that shows the prompt)
    PROMPTS = [
        ("password line", b"2", PASSWORD_PROMPT.encode()),
        ("report menu key", b"1", REPORT_MENU_END.encode()),
        ("yes/no key", b"13s", SHOW_ALL.encode()),
        ("file name line", b"13f", FILE_NAME_PROMPT.encode()),
        ("half-typed file name", b"13fhalf", FILE_NAME_PROMPT.encode() + b"half"),
        ("page prompt", b"13sy", PAGE_PROMPT.encode()),
    ]

    def run_and_close(self, keys, shown, ignore_hangup):
        pid, master = pty.fork()
        if pid == 0:
            if ignore_hangup:
                signal.signal(signal.SIGHUP, signal.SIG_IGN)
            os.execve(STARLEDGER, [STARLEDGER, self.dir], session_env())
        seen = b""
        for wanted, send in ((PLAYER_PROMPT.encode(), keys), (shown, b"")):
            while wanted not in seen:
                chunk = os.read(master, 4096)
                self.assertTrue(chunk, "the program ended before %r" % wanted)
                seen += chunk
            if send:
                os.write(master, send)
                seen = b""
        os.close(master)
        closed_at = time.monotonic()
        while True:
            done, status, usage = os.wait4(pid, os.WNOHANG)
            if done:
                break
            if time.monotonic() - closed_at > ENDS_WITHIN_SECONDS:
                os.kill(pid, signal.SIGKILL)
                os.waitpid(pid, 0)
                self.fail("still running %d s after its terminal went away" % ENDS_WITHIN_SECONDS)
            time.sleep(0.02)
        self.assertLess(usage.ru_utime + usage.ru_stime, MOST_CPU_SECONDS)
        return status

    def test_program_ends_without_spinning(self):
        for what, keys, shown in self.PROMPTS:
            for ignore_hangup in (False, True):
                with self.subTest(what, sighup_ignored=ignore_hangup):
                    status = self.run_and_close(keys, shown, ignore_hangup)
                    if ignore_hangup:
                        # Only the failing reads and writes can end it now, and
                        # they end it as a failure.
                        self.assertTrue(os.WIFEXITED(status))
                        self.assertNotEqual(os.WEXITSTATUS(status), 0)


class EndOfPipedInputTest(SampleGameTestCase):
    """Standard input is a pipe that ends at a prompt: "end of input" and
    status 1, wherever it ends. (The player menu and the password: see
    test_terminal.)"""

    CASES = [
        # (what, keys, the prompt the input ends at)
        ("yes/no: show all planets", b"13s", SHOW_ALL.encode()),
        ("yes/no: try again", b"13fno-such-dir/x\n", b"Try again ?"),
        ("filter key", b"13sn", b"0..no filter"),
        ("mined, in ground or all key", b"13sn1" + b"5\n", b"mined (m), in ground (g) or all (a) ?"),
        ("listing file name", b"13f", FILE_NAME_PROMPT.encode()),
        ("analysis file name", b"17f", FILE_NAME_PROMPT.encode()),
        ("minimum amount", b"13sn1", b"minimum amount :"),
        ("page prompt", b"13sy", PAGE_PROMPT.encode()),
        ("key after the analysis page", b"17s", b"growth :"),
    ]

    def test_end_of_input_at_each_prompt(self):
        for what, keys, prompt in self.CASES:
            with self.subTest(what):
                result = subprocess.run([STARLEDGER, self.dir], input=keys, stdout=subprocess.PIPE,
                                        env=session_env(), timeout=20)
                self.assertEqual(result.returncode, 1)
                self.assertTrue(result.stdout.endswith(b"\r\nend of input\r\n"), result.stdout[-80:])
                before_end = result.stdout[:-len(b"end of input\r\n")]
                self.assertIn(prompt, before_end[-400:])
                self.assertEqual(result.stdout.count(b"end of input"), 1)


if __name__ == "__main__":
    unittest.main()
