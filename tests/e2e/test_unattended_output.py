"""Where unattended reports go besides files: standard output (`-`, or
/dev/stdout as a pipe), UTF-8 with LF for today's tools, and a reader that
leaves early (`| head`), which ends the run quietly."""
import os
import subprocess
import unittest

from harness import STARLEDGER, GameDirTestCase, make_sample_game, session_env

RUN_TIMEOUT = 20
PLAYER_1_ALL = ["--player", "1", "--report", "all", "--show-all"]
# 141: what a shell shows for a process that SIGPIPE ended.
CLOSED_OUTPUT = 141


class OutputTestCase(GameDirTestCase):
    def setUp(self):
        super().setUp()
        self.game = self.path("game")
        make_sample_game(self.game)

    def run_program(self, *args):
        done = subprocess.run([STARLEDGER, *args], cwd=self.dir, env=session_env(),
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=RUN_TIMEOUT)
        return done.returncode, done.stdout, done.stderr

    def reports_in_files(self, *options):
        """The seven reports of player 1 as files, in the menu's order, then the
        ships and bases reports, which "all" makes too."""
        status, out, err = self.run_program(*PLAYER_1_ALL, "--output", "files", *options, "game")
        self.assertEqual((status, out, err), (0, b"", b""))
        names = ["listing%d.txt" % n for n in range(1, 7)] + ["analysis.txt", "ships.txt", "bases.txt"]
        return [self.read_bytes("files", name) for name in names]


class StandardOutputTest(OutputTestCase):
    def test_every_report_to_standard_output_in_the_menus_order(self):
        reports = self.reports_in_files()
        for name in ("-", "/dev/stdout"):  # a pipe either way
            with self.subTest(name=name):
                status, out, err = self.run_program(*PLAYER_1_ALL, "--output", name, "game")
                self.assertEqual((status, err), (0, b""))
                self.assertEqual(out, b"".join(reports))
        # Nothing was made under those names.
        self.assertEqual(sorted(os.listdir(self.dir)), ["files", "game"])

    def test_a_reader_that_leaves_early_ends_the_run_quietly(self):
        child = subprocess.Popen([STARLEDGER, *PLAYER_1_ALL, "--output", "-", "game"], cwd=self.dir,
                                 env=session_env(), stdin=subprocess.DEVNULL,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        child.stdout.read(10)
        child.stdout.close()
        err = child.stderr.read()
        child.stderr.close()
        self.assertEqual(child.wait(timeout=RUN_TIMEOUT), CLOSED_OUTPUT)
        self.assertEqual(err, b"")


class EncodingTest(OutputTestCase):
    def test_utf8_is_each_cp437_character_with_lf(self):
        reports = self.reports_in_files()
        utf8 = [r.decode("cp437").replace("\r\n", "\n").encode("utf-8") for r in reports]
        self.assertEqual(self.reports_in_files("--encoding", "utf-8"), utf8)
        # The sample game's accented names are there, as grep finds them.
        self.assertIn("Étranon".encode("utf-8"), utf8[2])
        self.assertNotIn(b"\r", b"".join(utf8))
        status, out, _ = self.run_program(*PLAYER_1_ALL, "--output", "-", "--encoding=UTF-8", "game")
        self.assertEqual((status, out), (0, b"".join(utf8)))

    def test_the_printer_takes_no_encoding(self):
        status, out, err = self.run_program("--player", "1", "--report", "7", "--printer",
                                            "--encoding", "utf-8", "game")
        self.assertEqual((status, out), (64, b""))
        self.assertTrue(err.startswith(b"starledger: --encoding is for report files"), err)


if __name__ == "__main__":
    unittest.main()
