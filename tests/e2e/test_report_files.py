"""What a report name leads to decides how the report is written: a regular
file is replaced whole or not at all (a cut or a full disk leaves the earlier
file and nothing beside it), a terminal gets the text as the screen shows game
text, and a relative name of an unattended run never lands in the game
directory."""
import os
import resource
import shutil
import signal
import subprocess
import unittest

from harness import (DEVICE_PROMPT, FILE_NAME_PROMPT, INIT_PRINTER_LINE, REPORT_MENU_END,
                     SHOW_ALL, STARLEDGER, SampleGameTestCase, Session, keep_only_player,
                     session_env)
from test_keys_and_locales import HOSTILE_NAME

RUN_TIMEOUT = 20
EARLIER = b"last week's listing\r\n"


class ReplacedWholeTest(SampleGameTestCase):
    def setUp(self):
        super().setUp()
        keep_only_player(self.dir, 1)
        with open(self.path("report.txt"), "wb") as f:
            f.write(EARLIER)

    def assert_earlier_file_alone(self):
        self.assertEqual(self.read_bytes("report.txt"), EARLIER)
        self.assertEqual([n for n in os.listdir(self.dir) if n.startswith(".")], [])

    def test_a_listing_cut_by_the_file_size_limit(self):
        def limit_file_size():
            signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
            resource.setrlimit(resource.RLIMIT_FSIZE, (1024, 1024))

        result = subprocess.run([STARLEDGER, self.dir], input=b"1freport.txt\ny",
                                stdout=subprocess.PIPE, env=session_env(), cwd=self.dir,
                                timeout=RUN_TIMEOUT, preexec_fn=limit_file_size)
        self.assertNotEqual(result.returncode, 0)
        self.assert_earlier_file_alone()

    def test_a_listing_ended_by_a_signal_before_its_rows(self):
        s = Session([self.dir])
        s.expect(INIT_PRINTER_LINE)
        s.send("3")
        s.expect(DEVICE_PROMPT)
        s.send("f")
        s.expect(FILE_NAME_PROMPT)
        s.sendline("report.txt")
        s.expect(SHOW_ALL)
        s.child.kill(signal.SIGTERM)
        self.assertEqual(s.wait_exit(), -signal.SIGTERM)
        self.assert_earlier_file_alone()

    def test_a_finished_listing_replaces_the_file(self):
        result = subprocess.run([STARLEDGER, self.dir], input=b"3freport.txt\ny0",
                                stdout=subprocess.DEVNULL, env=session_env(), cwd=self.dir,
                                timeout=RUN_TIMEOUT)
        self.assertEqual(result.returncode, 0)
        self.assertNotEqual(self.read_bytes("report.txt"), EARLIER)
        self.assertEqual([n for n in os.listdir(self.dir) if n.startswith(".")], [])


class NewFileTest(ReplacedWholeTest):
    """The same endings with no earlier file: the report, made under its name,
    is removed, and nothing is left beside it."""

    def setUp(self):
        super().setUp()
        os.remove(self.path("report.txt"))

    def assert_earlier_file_alone(self):
        self.assertFalse(os.path.exists(self.path("report.txt")))
        self.assertEqual([n for n in os.listdir(self.dir) if n.startswith(".")], [])


class TerminalReportTest(SampleGameTestCase):
    """A listing named /dev/tty (how players read the wide ones): the game's
    bytes reach the terminal as pictures, never as controls."""

    def test_no_byte_of_a_name_is_a_control(self):
        keep_only_player(self.dir, 1)
        with open(self.path("planet.nm"), "wb") as f:
            f.write(HOSTILE_NAME.ljust(20, b" ") * 500)
        s = Session([self.dir])
        s.expect(INIT_PRINTER_LINE)
        s.send("1")
        s.expect(DEVICE_PROMPT)
        s.send("f")
        s.expect(FILE_NAME_PROMPT)
        s.sendline("/dev/tty")
        s.expect(SHOW_ALL)
        s.send("y")
        shown = s.expect(REPORT_MENU_END)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        self.assertIn("\u2190[?1000h\u2190=\u00e9\u00dc".encode("utf-8"), shown)
        self.assertNotIn(b"\x1b[?1000h", shown)
        self.assertNotIn(b"\x1b=", shown)


class StartDirectoryGoneTest(SampleGameTestCase):
    def test_a_relative_output_is_an_error_naming_it(self):
        start = self.dir + "-start"
        os.mkdir(start)
        before = sorted(os.listdir(self.dir))
        result = subprocess.run(
            [STARLEDGER, "--player", "1", "--report", "all", "--show-all", "--output", "reports",
             self.dir],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            env=session_env(PWD=start), cwd=start, timeout=RUN_TIMEOUT,
            preexec_fn=lambda: os.rmdir(start))  # after the child entered it
        self.assertEqual(result.returncode, 73)
        self.assertEqual(result.stderr, b"starledger: reports: the start directory %s no longer "
                                        b"exists; give --output as a full path\n" % start.encode())
        self.assertEqual(sorted(os.listdir(self.dir)), before)

    def test_a_relative_export_or_earlier_turn_is_an_error_naming_its_option(self):
        start = self.dir + "-start"
        earlier = self.dir + "-earlier"
        shutil.copytree(self.dir, earlier)
        self.addCleanup(shutil.rmtree, earlier, ignore_errors=True)
        # Each name would be found, or made, from the game directory.
        cases = [(["--export", "data"], "data", "--export", 73),
                 (["--report", "7", "--output", "-", "--export", "data"], "data", "--export", 73),
                 (["--report", "changes", "--output", "-", "--since",
                   os.path.join("..", os.path.basename(earlier))],
                  os.path.join("..", os.path.basename(earlier)), "--since", 66)]
        for args, name, option, status in cases:
            with self.subTest(args=args):
                os.mkdir(start)
                before = sorted(os.listdir(self.dir))
                result = subprocess.run(
                    [STARLEDGER, "--player", "1", "--no-history", *args, self.dir],
                    stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                    env=session_env(PWD=start), cwd=start, timeout=RUN_TIMEOUT,
                    preexec_fn=lambda: os.rmdir(start))
                self.assertEqual((result.returncode, result.stdout), (status, b""))
                self.assertEqual(result.stderr, b"starledger: %s: the start directory %s no longer "
                                                b"exists; give %s as a full path\n"
                                 % (name.encode(), start.encode(), option.encode()))
                self.assertEqual(sorted(os.listdir(self.dir)), before)

    def test_standard_output_needs_no_start_directory(self):
        start = self.dir + "-start"
        os.mkdir(start)
        result = subprocess.run(
            [STARLEDGER, "--player", "1", "--report", "7", "--output", "-", self.dir],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            env=session_env(), cwd=start, timeout=RUN_TIMEOUT, preexec_fn=lambda: os.rmdir(start))
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertGreater(len(result.stdout), 0)


if __name__ == "__main__":
    unittest.main()
