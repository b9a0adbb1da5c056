"""The terminal: special keys, typed lines and the password, the modes left as
found on signals and stops, code page 437 on screen, input that is no terminal."""
import errno
import os
import pty
import re
import shutil
import signal
import subprocess
import termios
import time
import unittest

import pexpect
import pyte

from harness import (ANALYSIS_PROMPT, DEVICE_PROMPT, FILE_NAME_PROMPT, PAGE_PROMPT, PASSWORD_PROMPT,
                     PLAYER_MENU, PLAYER_PROMPT, REPORT_MENU_END, SAMPLE_PASSWORDS, SHOW_ALL,
                     STARLEDGER, SampleGameTestCase, Session, first_screen_page, list_to_file, session_env)

# Sequences as xterm sends them: arrows in normal and application mode, with
# modifiers, function keys, the editing keys.
SPECIAL_KEYS = [
    "\x1b[A", "\x1b[B", "\x1bOA", "\x1bOB", "\x1b[C", "\x1b[D",
    "\x1b[1;5A", "\x1b[1;2B", "\x1b[1;3A",
    "\x1bOP", "\x1b[15~", "\x1b[24;5~", "\x1b[1;2Q",
    "\x1b[H", "\x1b[F", "\x1b[2~", "\x1b[3~", "\x1b[5~", "\x1b[6~",
]


class KeyTest(SampleGameTestCase):
    def test_special_keys_choose_no_player(self):
        # Up and Down end in A and B, the keys of players 10 (present) and 11.
        s = Session([self.dir])
        s.expect(PLAYER_PROMPT)
        for keys in SPECIAL_KEYS:
            s.send(keys)
        # A lone Escape is a key of its own, and no choice. (Pressed with the
        # next key at once, the two would be Alt with that key.)
        s.send("\x1b")
        time.sleep(0.5)
        s.send("1")  # player 1 has no password
        s.expect(REPORT_MENU_END)
        self.assertNotIn(PASSWORD_PROMPT.encode(), s.output)
        self.assertNotIn(b"sorry", s.output)
        s.send("0")
        s.expect(PLAYER_PROMPT)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)

    def test_special_keys_are_no_report_choice(self):
        s = Session([self.dir])
        s.expect(PLAYER_PROMPT)
        s.send("1")
        s.expect(REPORT_MENU_END)
        # Ctrl-F1, Shift-F12 and Shift-F5: their digits would choose reports.
        s.send("\x1b[1;5P\x1b[24;2~\x1b[15;2~")
        s.send("0")
        s.expect(PLAYER_PROMPT)
        self.assertNotIn(b"Select output", s.output)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)


    def test_terminal_strings_are_no_keys(self):
        # A window title, a colour report and a DCS reply hold the digits of
        # players 1 and 2 (2 has a password); none of them is a key.
        s = Session([self.dir])
        s.expect(PLAYER_PROMPT)
        s.send("\x1b]2;1\x07\x1b]11;rgb:1/1/1\x1b\\\x1bP2$r1m\x1b\\")
        s.send("\x1b]2;2")  # cut short: the pause ends it
        time.sleep(0.5)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        self.assertNotIn(REPORT_MENU_END.encode(), s.output)
        self.assertNotIn(PASSWORD_PROMPT.encode(), s.output)

    def test_keys_of_each_terminal_type(self):
        # Each terminal's own F1 and Home (the Linux console's F1 ends in A,
        # player 10's key), an arrow, then player 1.
        keys = {"xterm-256color": "\x1bOP\x1bOH", "xterm": "\x1bOP\x1bOH", "linux": "\x1b[[A\x1b[1~",
                "screen": "\x1bOP\x1b[1~", "tmux": "\x1bOP\x1b[1~", "vt100": "\x1bOP\x1bOt",
                "dumb": "\x1b[A"}
        for term, sent in keys.items():
            with self.subTest(term=term):
                s = Session([self.dir], env={"TERM": term})
                s.expect(PLAYER_PROMPT)
                s.send(sent + "\x1b[B")
                s.send("1")
                s.expect(REPORT_MENU_END)
                self.assertNotIn(PASSWORD_PROMPT.encode(), s.output)
                s.send("00")
                self.assertEqual(s.wait_exit(), 0)


CLEAR = b"\x1b[H\x1b[2J"  # xterm-256color's clear


class StartTest(SampleGameTestCase):
    def test_the_screen_is_cleared_once_at_start(self):
        s = Session([self.dir])
        s.expect(PLAYER_PROMPT)
        self.assertEqual(s.output.count(CLEAR), 1)
        self.assertTrue(s.output.startswith(CLEAR))
        s.send("1")  # and once for each menu after it
        s.expect(REPORT_MENU_END)
        s.send("0")
        s.expect(PLAYER_PROMPT)
        self.assertEqual(s.output.count(CLEAR), 3)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)

    def test_the_terminfo_entry_is_read_once(self):
        if not shutil.which("strace"):
            self.skipTest("strace is not installed (scripts/install-deps installs it)")
        if subprocess.run(["strace", "-o", "/dev/null", "true"], stderr=subprocess.DEVNULL).returncode:
            self.skipTest("strace may not trace here (ptrace is not allowed)")
        log = self.path("openat.log")
        child = pexpect.spawn("strace", ["-f", "-e", "trace=openat", "-o", log, STARLEDGER, self.dir],
                              env=session_env(), dimensions=(25, 80), timeout=20)
        self.addCleanup(child.close, force=True)
        child.expect_exact(PLAYER_PROMPT.encode())
        child.send("0")
        child.expect(pexpect.EOF)
        with open(log) as f:
            opened = [line for line in f if re.search(r'openat\(.*/terminfo/.*\) = \d+$', line)]
        self.assertEqual(len(opened), 1, opened)


class RedrawTest(SampleGameTestCase):
    def assert_redraws(self, s):
        """Ctrl-L, and the screen is drawn again: what the program writes for
        it alone, over a screen another program wrote on, shows what was there."""
        shown = s.screen()
        seen = len(s.output + s.child.buffer)
        s.send("\x0c")
        self.assertEqual(s.screen(), shown)
        redraw = (s.output + s.child.buffer)[seen:]
        terminal = pyte.Screen(s.cols, s.rows)
        stream = pyte.ByteStream(terminal)
        stream.feed(b"\x1b[2Jwritten by another program\r\n" * 30)
        stream.feed(redraw)
        self.assertEqual([line.rstrip() for line in terminal.display], shown)

    def test_ctrl_l_redraws_at_every_prompt_and_is_no_key(self):
        s = Session([self.dir])
        s.expect(PLAYER_PROMPT)
        self.assert_redraws(s)  # the player menu
        s.send("1")
        s.expect(REPORT_MENU_END)
        self.assert_redraws(s)  # the report menu
        s.send("3")
        s.expect(DEVICE_PROMPT)
        self.assert_redraws(s)  # a question
        s.send("f")
        s.expect(FILE_NAME_PROMPT)
        s.send("ab")
        s.expect("ab")
        self.assert_redraws(s)  # a typed line, with what is typed so far
        s.sendline("c.txt")
        s.expect(SHOW_ALL)
        s.send("y")
        s.expect(REPORT_MENU_END)
        self.assertTrue(os.path.exists(self.path("abc.txt")))
        s.send("3s")
        s.expect(SHOW_ALL)
        s.send("y")
        s.expect(PAGE_PROMPT)
        self.assert_redraws(s)  # a page prompt: Ctrl-L turns no page
        self.assertEqual(s.screen()[-2].strip(), PAGE_PROMPT.strip())
        s.send("q")
        s.expect(REPORT_MENU_END)
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)


    def test_ctrl_l_redraws_with_a_clear_over_a_kilobyte(self):
        # Padding that the entry makes mandatory: 300 ms of NULs, 1152 of them
        # at the terminal's 38400 baud (some entries of the terminfo database
        # have clear sequences as long).
        terminfo = self.path("terminfo")
        source = self.path("longclear.ti")
        with open(source, "w") as f:
            f.write("longclear|terminal with a long clear,\n\tam, cols#80, lines#25,\n"
                    "\tclear=\\E[H\\E[2J$<300/>, cup=\\E[%i%p1%d;%p2%dH,\n")
        subprocess.run(["tic", "-o", terminfo, source], check=True)
        s = Session([self.dir], env={"TERM": "longclear", "TERMINFO": terminfo})
        s.expect(PLAYER_PROMPT)
        self.assertGreater(s.output.count(b"\0"), 1024)
        self.assert_redraws(s)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)


class TypedLineTest(SampleGameTestCase):
    def enter_password(self, player, typed):
        s = Session([self.dir])
        s.expect(PLAYER_PROMPT)
        s.send(str(player))
        s.expect(PASSWORD_PROMPT)
        start = len(s.output)
        s.send(typed + "\r")
        return s, start

    def test_password_is_not_shown(self):
        s, start = self.enter_password(2, SAMPLE_PASSWORDS[2])
        s.expect(REPORT_MENU_END)
        after = s.output[start:]
        # Right after the prompt comes the line end: no characters, no blanks, no stars.
        self.assertRegex(after, rb"^\r+\n")
        self.assertNotIn(b"star", s.output)
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)

    def test_password_editing(self):
        cases = [
            ("Backspace and DEL", 3, "stx\x08ar3\x7f3"),
            ("Ctrl-U", 4, "garbage\x15star4"),
            # 35 characters typed where 30 are kept: 25 Backspaces leave the password.
            ("limit", 6, "star6" + "x" * 25 + "yyyyy" + "\x7f" * 25),
        ]
        for what, player, typed in cases:
            with self.subTest(what):
                s, _ = self.enter_password(player, typed)
                s.expect(REPORT_MENU_END)
                self.assertNotIn(b"sorry", s.output)
                s.send("00")
                self.assertEqual(s.wait_exit(), 0)

    def test_file_name_is_echoed_and_edited(self):
        s = Session([self.dir])
        s.expect(PLAYER_PROMPT)
        s.send("1")
        s.expect(REPORT_MENU_END)
        s.send("3")
        s.expect(DEVICE_PROMPT)
        s.send("f")
        s.expect(FILE_NAME_PROMPT)
        start = len(s.output)
        s.send("rpx\x7f\x7feport.txt\r")
        s.expect(SHOW_ALL)
        self.assertIn(b"rpx\b \b\b \beport.txt\r", s.output[start:])
        s.send("y")
        s.expect(REPORT_MENU_END)
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)
        self.assertTrue(os.path.isfile(self.path("report.txt")))
        self.assertFalse(os.path.exists(self.path("rpxeport.txt")))


class FileNameEncodingTest(SampleGameTestCase):
    """A typed file name reaches the file system in the locale's encoding:
    what the editor holds as code page 437 characters goes back to UTF-8 on
    a UTF-8 terminal; other input keeps its bytes."""

    def names(self):
        return set(os.listdir(os.fsencode(self.dir)))

    def at_report_menu(self, locale="C.UTF-8"):
        s = Session([self.dir], env={"LANG": locale, "LC_ALL": locale})
        s.expect(PLAYER_PROMPT)
        s.send("1")
        s.expect(REPORT_MENU_END)
        return s

    def test_utf8_terminal_name_arrives_as_typed(self):
        s = self.at_report_menu()
        list_to_file(s, 3, "réport.txt")
        self.assertIn("Name:réport.txt".encode(), s.output)
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)
        self.assertIn("réport.txt".encode(), self.names())
        self.assertNotIn(b"r\x82port.txt", self.names())

    def test_analysis_keeps_30_characters_not_bytes(self):
        s = self.at_report_menu()
        s.send("7")
        s.expect(ANALYSIS_PROMPT)
        s.send("f")
        s.expect(FILE_NAME_PROMPT)
        s.sendline("é" * 29 + "xyz")
        s.expect(REPORT_MENU_END)
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)
        self.assertIn(("é" * 29 + "x").encode(), self.names())  # 30 characters, 59 bytes

    def test_other_input_keeps_its_bytes(self):
        # An 8-bit terminal's byte and a piped UTF-8 name are the bytes typed.
        s = self.at_report_menu(locale="C")
        list_to_file(s, 3, b"caf\xe9.txt")
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)
        result = subprocess.run([STARLEDGER, self.dir], input="13fpiped-é.txt\ny00".encode(),
                                stdout=subprocess.PIPE, env=session_env(), timeout=20)
        self.assertEqual(result.returncode, 0)
        self.assertLessEqual({b"caf\xe9.txt", "piped-é.txt".encode()}, self.names())


class ScreenTextTest(SampleGameTestCase):
    def setUp(self):
        super().setUp()
        # Every planet named with bytes of the upper half: e acute, u and U umlaut.
        with open(self.path("planet.nm"), "wb") as f:
            f.write(b"Caf\x82 G\x81n \x9a".ljust(20, b" ") * 500)

    def screen_listing(self, locale):
        return first_screen_page(Session([self.dir], env={"LANG": locale, "LC_ALL": locale}))

    def test_utf8_terminal_shows_code_page_437(self):
        output = self.screen_listing("C.UTF-8")
        self.assertIn("Café Gün Ü".encode("utf-8"), output)
        self.assertNotIn(b"\x82", output.replace("é".encode("utf-8"), b""))

    def test_a_missing_locale_named_utf8_is_utf8(self):
        # Not installed, as in many containers: the name says UTF-8.
        for locale in ("xx_NOWHERE.UTF-8", "xx_NOWHERE.utf8"):
            with self.subTest(locale=locale):
                self.assertIn("Café Gün Ü".encode("utf-8"), self.screen_listing(locale))

    def test_terminal_of_unknown_encoding_shows_question_marks(self):
        # The C locale says nothing of the terminal's encoding: ASCII as it
        # is, "?" for the rest, never a raw byte an 8-bit terminal takes as C1.
        output = self.screen_listing("C")
        self.assertIn(b"Caf? G?n ?", output)
        self.assertNotIn(b"\x9a", output)


class ScreenControlTest(SampleGameTestCase):
    def run_menu(self, env, rows=25):
        child = pexpect.spawn(STARLEDGER, [self.dir], env=env, dimensions=(rows, 80), timeout=10)
        self.addCleanup(child.close, force=True)
        child.expect_exact(PLAYER_PROMPT.encode())
        return child

    def test_plain_text_without_a_known_terminal(self):
        no_term = session_env()
        del no_term["TERM"]
        for what, env in (("TERM unset", no_term), ("dumb", session_env(TERM="dumb")),
                          ("unknown", session_env(TERM="no-such-terminal"))):
            with self.subTest(what):
                child = self.run_menu(env)
                shown = child.before
                self.assertIn(PLAYER_MENU.encode(), shown)
                self.assertNotIn(b"\x1b", shown)
                child.send("\x1b[A")  # keys are still decoded
                child.send("0")
                child.expect(pexpect.EOF)
                child.close()
                self.assertEqual(child.exitstatus, 0)

    def test_attributes_and_clear_from_terminfo(self):
        # xterm-256color: clear is CSI H CSI 2J, bold CSI 1m, dim CSI 2m, sgr0 ESC ( B CSI m.
        shown = self.run_menu(session_env()).before
        self.assertTrue(shown.startswith(b"\x1b[H\x1b[2J"))
        self.assertIn(b"\x1b(B\x1b[m\x1b[1m 1 ... player1", shown)
        self.assertIn(b"\x1b(B\x1b[m\x1b[2m 5 ... player5", shown)
        self.assertIn(b"\x1b(B\x1b[m\r\r\n 0 ... exit", shown)

    def first_page_rows(self, rows):
        child = self.run_menu(session_env(), rows)
        child.send("13s")
        child.expect_exact(SHOW_ALL.encode())
        child.send("y")
        child.expect_exact(b"press a key")
        return child.before.count(b"\n")

    def test_pages_follow_the_window_height(self):
        self.assertEqual(self.first_page_rows(30), self.first_page_rows(25) + 5)


class TerminalModesTest(SampleGameTestCase):
    """The program runs under a small shell that prints `stty -g` before and after."""

    def run_wrapped(self, script):
        child = pexpect.spawn("/bin/sh", ["-c", script, STARLEDGER, self.dir],
                              env=session_env(), dimensions=(25, 80), timeout=10)
        self.addCleanup(child.close, force=True)
        child.expect(rb"^([0-9a-f:]+)\r\n")
        before = child.match.group(1)
        child.expect_exact(PLAYER_PROMPT.encode())
        return child, before

    def program_pid(self, child):
        with open("/proc/%d/task/%d/children" % (child.pid, child.pid)) as f:
            return int(f.read().split()[0])

    def assert_key_mode(self, child):
        lflag = termios.tcgetattr(child.child_fd)[3]
        self.assertFalse(lflag & (termios.ICANON | termios.ECHO), "terminal not in key mode")

    def test_modes_restored_after_ending_signals(self):
        for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=signum.name):
                child, before = self.run_wrapped('stty -g; "$0" "$@"; echo "status=$?"; stty -g')
                self.assert_key_mode(child)
                os.kill(self.program_pid(child), signum)
                child.expect(rb"status=(\d+)\r\n([0-9a-f:]+)\r\n")
                self.assertEqual(int(child.match.group(1)), 128 + signum)  # ended by the signal
                self.assertEqual(child.match.group(2), before)

    def test_modes_restored_at_every_end_of_the_program(self):
        cases = [
            ("exit from the menu", b"0", 0),
            ("N after an I/O error", b"1" + b"3f" + b"no-such-dir/x\r" + b"n", 0),
        ]
        for what, keys, status in cases:
            with self.subTest(what):
                child, before = self.run_wrapped('stty -g; "$0" "$@"; echo "status=$?"; stty -g')
                child.send(keys)
                child.expect(rb"status=(\d+)\r\n([0-9a-f:]+)\r\n")
                self.assertEqual(int(child.match.group(1)), status)
                self.assertEqual(child.match.group(2), before)

    def test_modes_restored_after_the_fatal_io_error_report(self):
        # The screen output fails at once (ENOSPC): the program ends with the report's status.
        child = pexpect.spawn("/bin/sh", ["-c", 'stty -g; "$0" "$@" >/dev/full; echo "status=$?"; stty -g',
                                          STARLEDGER, self.dir],
                              env=session_env(), dimensions=(25, 80), timeout=10)
        self.addCleanup(child.close, force=True)
        child.expect(rb"^([0-9a-f:]+)\r\n")
        before = child.match.group(1)
        child.expect(rb"status=(\d+)\r\n([0-9a-f:]+)\r\n")
        self.assertEqual(int(child.match.group(1)), errno.ENOSPC)
        self.assertEqual(child.match.group(2), before)

    def test_stop_and_continue(self):
        # Job control, so that Ctrl-Z stops the program and fg continues it.
        child, before = self.run_wrapped(
            'set -m; stty -g; "$0" "$@"; echo "stopped=$?"; stty -g; fg; echo "status=$?"; stty -g')
        os.kill(self.program_pid(child), signal.SIGTSTP)
        child.expect(rb"stopped=(\d+)\r\n([0-9a-f:]+)\r\n")
        self.assertEqual(int(child.match.group(1)), 128 + signal.SIGTSTP)
        self.assertEqual(child.match.group(2), before)
        # After fg the menu stands on the screen again and a single key works,
        # without Enter.
        child.expect_exact(PLAYER_MENU.encode())
        child.expect_exact(PLAYER_PROMPT.encode())
        child.send("1")
        child.expect_exact(REPORT_MENU_END.encode())
        self.assert_key_mode(child)
        child.send("00")
        child.expect(rb"status=(\d+)\r\n([0-9a-f:]+)\r\n")
        self.assertEqual(int(child.match.group(1)), 0)
        self.assertEqual(child.match.group(2), before)


class InputWithoutTerminalTest(SampleGameTestCase):
    def run_piped(self, keys):
        result = subprocess.run([STARLEDGER, self.dir], input=keys, stdout=subprocess.PIPE,
                                env=session_env(), timeout=20)
        return result.returncode, result.stdout

    def test_end_of_input_ends_the_program(self):
        cases = [
            ("nothing at all", b""),
            ("keys that choose nothing", b"5x\n\x1b[A"),
            ("end inside the report menu", b"1"),
            ("end at the password", b"2"),
        ]
        for what, keys in cases:
            with self.subTest(what):
                status, output = self.run_piped(keys)
                self.assertEqual(status, 1)
                self.assertTrue(output.endswith(b"\r\nend of input\r\n"), output[-60:])
                self.assertNotIn(b"\x1b", output)  # no screen control where the output is no terminal
                self.assertEqual(output.count(b"end of input"), 1)

    def test_piped_keys_and_lines(self):
        # The password line ends at LF; a CR before it is dropped. Nothing of it is shown.
        for what, line in (("LF", b"star2\n"), ("CR LF", b"star2\r\n")):
            with self.subTest(what):
                status, output = self.run_piped(b"2" + line + b"0")
                self.assertEqual(status, 1)
                self.assertIn(PASSWORD_PROMPT.encode() + b"\r\n", output)
                self.assertIn(REPORT_MENU_END.encode(), output)
                self.assertNotIn(b"star2", output)
                self.assertNotIn(b"sorry", output)

    def test_input_from_a_file(self):
        keys = self.path("keys")
        with open(keys, "wb") as f:
            f.write(b"1" + b"3f" + b"piped.txt\n" + b"y" + b"00")
        with open(keys, "rb") as stdin:
            result = subprocess.run([STARLEDGER, self.dir], stdin=stdin, stdout=subprocess.PIPE,
                                    env=session_env(), timeout=20)
        self.assertEqual(result.returncode, 0)
        self.assertIn(b"Name:piped.txt\r\n", result.stdout)
        self.assertTrue(os.path.isfile(self.path("piped.txt")))


    def test_piped_lines_take_the_characters_of_typed_lines(self):
        # (what, the line as piped, the file name kept)
        cases = [
            ("NUL", b"na\x00me", "name"),
            ("control characters", b"\x01tab\tbed\x1b", "tabbed"),
            ("DEL", b"de\x7flete", "delete"),
            ("CR inside and before LF", b"c\rr\r", "cr"),
        ]
        for what, line, kept in cases:
            with self.subTest(what):
                status, output = self.run_piped(b"1" + b"3f" + line + b"\n" + b"y" + b"00")
                self.assertEqual(status, 0)
                self.assertIn(b"Name:" + kept.encode() + b"\r\n", output)
                self.assertTrue(os.path.isfile(self.path(kept)))

    @unittest.skipUnless(os.path.exists("/proc/self/status"), "needs /proc/PID/status")
    def test_a_line_without_end_costs_no_memory(self):
        # 400 MB without a line feed at the file name prompt: the name keeps
        # what the prompt keeps, the rest is dropped as it arrives.
        def peak_kilobytes(line_bytes):
            program = subprocess.Popen([STARLEDGER, self.dir], stdin=subprocess.PIPE,
                                       stdout=subprocess.DEVNULL, env=session_env())
            program.stdin.write(b"1" + b"3f")
            chunk = b"a" * (1 << 20)
            for _ in range(line_bytes // len(chunk)):
                program.stdin.write(chunk)
            program.stdin.flush()
            # Still waiting for the rest of the line: its peak so far.
            with open("/proc/%d/status" % program.pid) as f:
                peak = int(next(line for line in f if line.startswith("VmHWM:")).split()[1])
            program.stdin.close()
            self.assertEqual(program.wait(timeout=20), 1)  # end of input at "Show all planets"
            return peak

        small = peak_kilobytes(1 << 20)
        large = peak_kilobytes(400 << 20)
        # A build without sanitizers stays under 4 MiB; any build grows by
        # less than 1 MiB (the old one grew by the whole line).
        self.assertLess(large - small, 1024, (small, large))
        if small < 3 * 1024:
            self.assertLess(large, 4 * 1024)


class TerminalGoneTest(SampleGameTestCase):
    def test_closed_terminal_ends_the_program(self):
        # SIGHUP ignored, so only the failing reads can end it.
        pid, master = pty.fork()
        if pid == 0:
            signal.signal(signal.SIGHUP, signal.SIG_IGN)
            os.execve(STARLEDGER, [STARLEDGER, self.dir], session_env())
        seen = b""
        while PLAYER_PROMPT.encode() not in seen:
            seen += os.read(master, 4096)
        os.close(master)
        deadline = time.monotonic() + 20
        while True:
            done, status = os.waitpid(pid, os.WNOHANG)
            if done:
                break
            if time.monotonic() > deadline:
                os.kill(pid, signal.SIGKILL)
                os.waitpid(pid, 0)
                self.fail("the program did not end when its terminal went away")
            time.sleep(0.05)
        self.assertEqual(os.waitstatus_to_exitcode(status), 1)


if __name__ == "__main__":
    unittest.main()
