"""The terminal under signals away from the player menu (test_terminal covers
the menu): inside a listing on the screen, at its page prompt, and while a
line is typed. The program runs under a small shell that prints `stty -g`
before and after it, so the test sees the terminal's modes as the program
found and left them."""
import os
import signal
import termios
import unittest

import pexpect

from harness import STARLEDGER, GameDirTestCase, make_sample_game, session_env

MENU_PROMPT = b"Please select race (0..9,a,b) :"
REPORT_MENU = b"0... exit"
PAGE_PROMPT = b"             ... press a key ( q for quit)"
CLOSING_PROMPT = b"             ... press a key\r"
SHOW_ALL = b"Show all planets (y/n) ?"
MODES = rb"([0-9a-f:]+)\r\n"

RUN = '"$0" "$@"; echo "status=$?"; stty -g'
ENDING_SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)


class SignalTestCase(GameDirTestCase):
    # (where, keys from the player menu on, what the screen shows there)
    PLACES = [
        ("page prompt of a listing on the screen", b"13sy", PAGE_PROMPT),
        ("file name half typed", b"13fhalf", b"Name:half"),
        ("password half typed", b"2st", b"Please enter the password :"),
    ]

    def setUp(self):
        super().setUp()
        make_sample_game(self.dir)

    def start(self, script, keys, shown):
        """Runs `script` (the program is "$0" "$@") in a pseudo-terminal; returns
        the child and the modes printed before the program started."""
        child = pexpect.spawn("/bin/sh", ["-c", "stty -g; " + script, STARLEDGER, self.dir],
                              env=session_env(), dimensions=(25, 80), timeout=10)
        self.addCleanup(child.close, force=True)
        child.expect(MODES)
        before = child.match.group(1)
        child.expect_exact(MENU_PROMPT)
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
        child.expect_exact(MENU_PROMPT)
        child.send("0")
        status, after = self.expect_status_and_modes(child)
        self.assertEqual(status, 0)
        self.assertEqual(after, before)

    def test_at_the_page_prompt(self):
        child, before = self.stop_and_continue(b"13sy", PAGE_PROMPT)
        child.send("q")
        if child.expect_exact([REPORT_MENU, CLOSING_PROMPT]) == 1:
            child.send(" ")
            child.expect_exact(REPORT_MENU)
        self.finish(child, before)

    def test_while_a_file_name_is_typed(self):
        child, before = self.stop_and_continue(b"13fhalf", b"Name:half")
        child.send("way\x7f\x7f\x7fdone\r")
        child.expect_exact(SHOW_ALL)
        child.send("y")
        child.expect_exact(REPORT_MENU)
        self.finish(child, before)
        # What was typed before the stop and after it make one name.
        self.assertTrue(os.path.isfile(self.path("halfdone")))


if __name__ == "__main__":
    unittest.main()
