"""The terminal under signals away from the player menu (test_terminal covers
the menu): inside a listing on the screen, at its page prompt, and while a
line is typed. The program runs under a small shell that prints `stty -g`
before and after it, so the test sees the terminal's modes as the program
found and left them."""
import os
import pty
import signal
import subprocess
import termios
import time
import unittest

import pexpect

from harness import (CLOSING_PROMPT, DEVICE_PROMPT, FILE_NAME_PROMPT, PAGE_PROMPT, PASSWORD_PROMPT,
                     PLAYER_PROMPT, REPORT_MENU_END, SHOW_ALL, STARLEDGER, SampleGameTestCase,
                     session_env)

MODES = rb"([0-9a-f:]+)\r\n"

RUN = '"$0" "$@"; echo "status=$?"; stty -g'
ENDING_SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)
# Signals that end a process by default, beyond the keyboard's and the shell's.
OTHER_ENDING_SIGNALS = tuple(
    getattr(signal, name) for name in (
        "SIGUSR1", "SIGUSR2", "SIGALRM", "SIGXCPU", "SIGVTALRM", "SIGPROF", "SIGPWR",
        "SIGIO", "SIGSTKFLT", "SIGSYS", "SIGTRAP", "SIGABRT", "SIGRTMIN", "SIGRTMAX")
    if hasattr(signal, name))


class SignalTestCase(SampleGameTestCase):
    # (where, keys from the player menu on, what the screen shows there)
    PLACES = [
        ("page prompt of a listing on the screen", b"13sy", PAGE_PROMPT.encode()),
        ("file name half typed", b"13fhalf", FILE_NAME_PROMPT.encode() + b"half"),
        ("password half typed", b"2st", PASSWORD_PROMPT.encode()),
    ]

    def start(self, script, keys, shown):
        """Runs `script` (the program is "$0" "$@") in a pseudo-terminal; returns
        the child and the modes printed before the program started."""
        child = pexpect.spawn("/bin/sh", ["-c", "stty -g; " + script, STARLEDGER, self.dir],
                              cwd=self.dir, env=session_env(), dimensions=(25, 80), timeout=10)
        self.addCleanup(child.close, force=True)
        child.expect(MODES)
        before = child.match.group(1)
        child.expect_exact(PLAYER_PROMPT.encode())
        child.send(keys)
        child.expect_exact(shown)
        return child, before

    def program_pid(self, child):
        with open("/proc/%d/task/%d/children" % (child.pid, child.pid)) as f:
            return int(f.read().split()[0])

    def expect_status_and_modes(self, child, label="status"):
        child.expect(label.encode() + rb"=(\d+)\r\n" + MODES)
        return int(child.match.group(1)), child.match.group(2)


class EndingSignalTest(SignalTestCase):
    def test_program_ends_and_leaves_the_modes_as_found(self):
        for where, keys, shown in self.PLACES:
            for signum in ENDING_SIGNALS:
                with self.subTest(where, signal=signum.name):
                    child, before = self.start(RUN, keys, shown)
                    lflag = termios.tcgetattr(child.child_fd)[3]
                    self.assertFalse(lflag & termios.ICANON, "the program is in key mode")
                    os.kill(self.program_pid(child), signum)
                    status, after = self.expect_status_and_modes(child)
                    self.assertEqual(status, 128 + signum)  # ended by the signal itself
                    self.assertEqual(after, before)


class OtherEndingSignalTest(SignalTestCase):
    def test_every_ending_signal_leaves_the_modes_as_found(self):
        for signum in OTHER_ENDING_SIGNALS:
            with self.subTest(signal=signal.Signals(signum).name
                              if signum in signal.Signals._value2member_map_ else signum):
                child, before = self.start(RUN, b"1", REPORT_MENU_END.encode())
                os.kill(self.program_pid(child), signum)
                status, after = self.expect_status_and_modes(child)
                self.assertEqual(status, 128 + signum)
                self.assertEqual(after, before)


class FlowControlTest(SignalTestCase):
    def test_ctrl_s_neither_stops_the_output_nor_a_signal(self):
        child, before = self.start(RUN, b"1", REPORT_MENU_END.encode())
        iflag = termios.tcgetattr(child.child_fd)[0]
        self.assertFalse(iflag & termios.IXON, "flow control is off in key mode")
        child.send(b"\x13")  # Ctrl-S: an ignored key
        child.send(b"3")
        child.expect_exact(DEVICE_PROMPT.encode(), timeout=3)
        os.kill(self.program_pid(child), signal.SIGTERM)
        status, after = self.expect_status_and_modes(child)
        self.assertEqual(status, 128 + signal.SIGTERM)
        self.assertEqual(after, before)  # flow control back as it was


class StoppedOutputTest(SignalTestCase):
    def test_a_signal_ends_the_program_while_its_output_is_stopped(self):
        # Keys from a pipe, the screen a terminal with flow control on: Ctrl-S
        # typed there stops the output after the menu's prompt.
        master, slave = pty.openpty()
        self.addCleanup(os.close, master)
        program = subprocess.Popen([STARLEDGER, self.dir], stdin=subprocess.PIPE, stdout=slave,
                                   stderr=slave, env=session_env())
        os.close(slave)
        self.addCleanup(program.stdin.close)
        seen = b""
        while PLAYER_PROMPT.encode() not in seen:
            seen += os.read(master, 4096)
        os.write(master, b"\x13")
        time.sleep(0.2)
        program.send_signal(signal.SIGTERM)
        try:
            status = program.wait(timeout=5)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
            self.fail("still running 5 s after SIGTERM: its restore waits on the stopped output")
        self.assertEqual(status, -signal.SIGTERM)


class CoreFileTest(SignalTestCase):
    def test_ctrl_backslash_leaves_no_core_file(self):
        # Core dumps allowed by the shell, the program a job of its own (so
        # Ctrl-\ reaches it alone); Ctrl-\ while the password is typed.
        child, before = self.start("ulimit -c unlimited; set -m; " + RUN, b"2star",
                                   PASSWORD_PROMPT.encode())
        child.send(b"\x1c")
        status, after = self.expect_status_and_modes(child)
        self.assertEqual(status, 128 + signal.SIGQUIT)
        self.assertEqual(after, before)
        # Neither in the game directory (the program's current one) nor where it started.
        found = [os.path.join(top, name) for top, _, names in os.walk(self.dir)
                 for name in names if name.startswith("core")]
        self.assertEqual(found, [])


class StopAndContinueTest(SignalTestCase):
    """Ctrl-Z and fg: while stopped the terminal has its modes as found; after
    fg the screen is drawn again and keys work at once, without Enter."""

    JOB_CONTROL = 'set -m; "$0" "$@"; echo "stopped=$?"; stty -g; fg; echo "status=$?"; stty -g'

    def stop_and_continue(self, keys, shown):
        child, before = self.start(self.JOB_CONTROL, keys, shown)
        os.kill(self.program_pid(child), signal.SIGTSTP)
        stopped, while_stopped = self.expect_status_and_modes(child, "stopped")
        self.assertEqual(stopped, 128 + signal.SIGTSTP)
        self.assertEqual(while_stopped, before)
        child.expect_exact(shown)  # drawn again after fg
        lflag = termios.tcgetattr(child.child_fd)[3]
        self.assertFalse(lflag & (termios.ICANON | termios.ECHO), "key mode again after fg")
        return child, before

    def finish(self, child, before):
        child.send("0")
        child.expect_exact(PLAYER_PROMPT.encode())
        child.send("0")
        status, after = self.expect_status_and_modes(child)
        self.assertEqual(status, 0)
        self.assertEqual(after, before)

    def test_at_the_page_prompt(self):
        child, before = self.stop_and_continue(b"13sy", PAGE_PROMPT.encode())
        child.send("q")
        if child.expect_exact([REPORT_MENU_END.encode(), CLOSING_PROMPT.encode()]) == 1:
            child.send(" ")
            child.expect_exact(REPORT_MENU_END.encode())
        self.finish(child, before)

    def test_while_a_file_name_is_typed(self):
        child, before = self.stop_and_continue(b"13fhalf", FILE_NAME_PROMPT.encode() + b"half")
        child.send("way\x7f\x7f\x7fdone\r")
        child.expect_exact(SHOW_ALL.encode())
        child.send("y")
        child.expect_exact(REPORT_MENU_END.encode())
        self.finish(child, before)
        # What was typed before the stop and after it make one name.
        self.assertTrue(os.path.isfile(self.path("halfdone")))


if __name__ == "__main__":
    unittest.main()
