"""The print child, the short-lived process that talks to the print service
under one deadline: it keeps none of the program's signal handlers, so its
death by a signal leaves the terminal in key mode, and it ends when the
program is ended by a signal. Time the program spends stopped does not count
against the deadline."""
import os
import signal
import termios
import time
import unittest

import pexpect

from harness import (INIT_PRINTER_LINE, STARLEDGER, GameDirTestCase, Session, keep_only_player,
                     make_sample_game, session_env)
from printer_fixture import (INIT_SEQUENCE, PRINTER_OFF, RAW_JOB, PrinterTestCase, SilentService,
                             TricklingService, client_env)
from service_proxy import ServiceProxy

# Longer than the check of the printer may take (3 s) and than libcups's own
# wait for a reply.
STOPPED_SECONDS = 4


def print_children(pid):
    with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
        return [int(n) for n in f.read().split()]


def wait_for_print_child(pid, seconds=5):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        children = print_children(pid)
        if children:
            return children[0]
        time.sleep(0.01)
    raise AssertionError("no print child appeared")


def has_ended(pid):
    """Gone, or a zombie that nobody has reaped yet."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except FileNotFoundError:
        return True


class SlowService(ServiceProxy):
    """A print service that is slow but answers: the first answer on each
    connection comes `delay` seconds late."""

    def __init__(self, target, delay):
        self.delay = delay
        super().__init__(target)

    def answer(self, chunk, sent, client, first):
        if first:
            time.sleep(self.delay)
        client.sendall(chunk)


class PrintChildTestCase(GameDirTestCase):
    def setUp(self):
        super().setUp()
        make_sample_game(self.dir)
        keep_only_player(self.dir, 1)

    def start_init_printer(self, server):
        s = Session([self.dir], env=client_env(self, server), timeout=15)
        s.expect(INIT_PRINTER_LINE)
        s.send("8")
        return s, wait_for_print_child(s.child.pid)


class PrintChildSignalTest(PrintChildTestCase):
    def test_a_print_child_ended_by_a_signal_leaves_the_terminal_in_key_mode(self):
        silent = SilentService()
        self.addCleanup(silent.close)
        for signum in (signal.SIGTERM, signal.SIGSEGV, signal.SIGINT):
            with self.subTest(signal=signum.name):
                s, child = self.start_init_printer(silent.path)
                os.kill(child, signum)
                s.expect("Proceed ?")
                lflag = termios.tcgetattr(s.child.child_fd)[3]
                self.assertFalse(lflag & termios.ECHO, "echo is off")
                self.assertFalse(lflag & termios.ICANON, "still single keys")
                s.send("n")
                self.assertEqual(s.wait_exit(), 0)


class PrintChildEndsWithTheProgramTest(PrintChildTestCase):
    def test_the_print_child_ends_when_the_program_is_ended_by_a_signal(self):
        # The trickling service keeps the child busy for as long as it runs.
        # A shell holds the terminal, so no hangup reaches the child when the
        # program ends, as at a user's shell.
        trickling = TricklingService()
        self.addCleanup(trickling.close)
        shell = pexpect.spawn("/bin/sh", ["-c", '"$0" "$@"; echo "status=$?"; sleep 60',
                                          STARLEDGER, self.dir],
                              env=session_env(**client_env(self, trickling.path)),
                              dimensions=(25, 80), timeout=15)
        self.addCleanup(shell.close, force=True)
        shell.expect_exact(INIT_PRINTER_LINE.encode())
        program = print_children(shell.pid)[0]
        shell.send("8")
        child = wait_for_print_child(program)
        self.addCleanup(lambda: has_ended(child) or os.kill(child, signal.SIGKILL))
        os.kill(program, signal.SIGTERM)
        shell.expect_exact(b"status=%d" % (128 + signal.SIGTERM))
        deadline = time.monotonic() + 2
        while not has_ended(child) and time.monotonic() < deadline:
            time.sleep(0.01)
        self.assertTrue(has_ended(child))


class StoppedTimeTest(PrinterTestCase):
    def test_time_stopped_does_not_count_against_the_deadline(self):
        s = Session([self.dir], env=self.env_through(SlowService, 1), timeout=20)
        s.expect(INIT_PRINTER_LINE)
        s.send("8")
        wait_for_print_child(s.child.pid)
        # The program and its print child, as Ctrl-Z stops them.
        os.killpg(s.child.pid, signal.SIGSTOP)
        time.sleep(STOPPED_SECONDS)
        os.killpg(s.child.pid, signal.SIGCONT)
        after = s.expect(INIT_PRINTER_LINE)
        self.assertNotIn(PRINTER_OFF.encode(), after)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(self.new_jobs(1), [(RAW_JOB, INIT_SEQUENCE)])


if __name__ == "__main__":
    unittest.main()
