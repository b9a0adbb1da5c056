"""valgrind's memcheck over one whole session from piped input: every report
of the sample game's player 1 (the six listings and the analysis page to
files, a listing and the page on the screen) and the player menu. It must
report no error and no leak. (The tables are static, not on the heap; what
is still reachable at the end, the command line, the guarded paths, the key
buffer and the C++ runtime's exception pool, is freed by the exit itself:
no leak.)"""
import os
import shutil
import subprocess
import tempfile
import unittest

from harness import STARLEDGER, GameDirTestCase, make_sample_game

VALGRIND = shutil.which("valgrind")
ERROR_STATUS = 99


def built_with_a_sanitizer(program):
    with open(program, "rb") as f:
        return b"__asan_init" in f.read()


@unittest.skipUnless(VALGRIND, "valgrind is not installed (scripts/install-deps installs it)")
class MemcheckTest(GameDirTestCase):
    def setUp(self):
        super().setUp()
        if built_with_a_sanitizer(STARLEDGER):
            self.skipTest("the program is built with AddressSanitizer, which valgrind cannot run")
        make_sample_game(self.dir)
        # The analysis keeps 30 characters of a file name: a short absolute path.
        self.out = tempfile.mkdtemp(prefix="sl-", dir="/tmp")
        self.addCleanup(shutil.rmtree, self.out, ignore_errors=True)

    def session_keys(self):
        keys = b"1"  # player 1: no password
        for layout in b"123456":
            keys += bytes([layout]) + b"f" + self.out.encode() + b"/%c.txt\n" % layout + b"y"
        keys += b"7f" + self.out.encode() + b"/7.txt\n"
        keys += b"3s" + b"y" + b"q" + b" "  # quits at the first page prompt
        keys += b"7s" + b" "
        keys += b"0" + b"0"  # the report menu, then the player menu
        return keys

    def test_whole_session_has_no_error_and_no_leak(self):
        log = os.path.join(self.out, "memcheck.log")
        result = subprocess.run(
            [VALGRIND, "--tool=memcheck", "--leak-check=full", "--show-leak-kinds=definite,indirect,possible",
             "--errors-for-leak-kinds=definite,indirect,possible", "--error-exitcode=%d" % ERROR_STATUS,
             "--log-file=" + log, STARLEDGER, self.dir],
            input=self.session_keys(), stdout=subprocess.PIPE, timeout=240)
        with open(log) as f:
            report = f.read()
        self.assertEqual(result.returncode, 0, report[-3000:])
        self.assertIn("ERROR SUMMARY: 0 errors", report)
        # The session did what it was asked: every report is there.
        self.assertEqual(sorted(n for n in os.listdir(self.out) if n.endswith(".txt")),
                         ["%d.txt" % n for n in range(1, 8)])
        self.assertNotIn(b"end of input", result.stdout)


if __name__ == "__main__":
    unittest.main()
