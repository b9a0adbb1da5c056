"""Reports over turns end to end: the changes report between two kept game
folders, byte for byte, and the trends picture as a well-formed SVG that a
renderer draws."""
import csv
import io
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from game_files import write_game
from harness import SAMPLE_GAME_MAKER, STARLEDGER, GameDirTestCase, make_sample_game, session_env
from printer_fixture import TEXT_JOB, printed_pages, report_lines, start_page_printer
from turn_fixtures import EXPECTED_CHANGES, NAMES, PLAYER, TURN_9, TURN_10

RUN_TIMEOUT = 20


class TurnsTestCase(GameDirTestCase):
    def setUp(self):
        super().setUp()
        self.history = self.path("history")  # never the user's own

    def run_program(self, *args, env=None):
        done = subprocess.run([STARLEDGER, *args], cwd=self.dir, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=RUN_TIMEOUT,
                              env=session_env(STARLEDGER_HISTORY=self.history, **(env or {})))
        return done.returncode, done.stdout, done.stderr

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()


class ChangesSinceAFolder(TurnsTestCase):
    def setUp(self):
        super().setUp()
        for name, turn, files in (("turn-9", 9, TURN_9), ("turn-10", 10, TURN_10)):
            os.mkdir(self.path(name))
            write_game(self.path(name), NAMES, {PLAYER: files}, turn=turn)

    def test_the_report_byte_for_byte(self):
        status, out, err = self.run_program("--report", "changes", "--since", "turn-9", "--output",
                                            "changes.txt", "turn-10")
        self.assertEqual((status, out, err), (0, b"", b""))
        self.assertEqual(self.read("changes.txt"), EXPECTED_CHANGES)

    def test_to_standard_output_and_in_utf_8(self):
        args = ["--report", "changes", "--since", "turn-9", "--output", "-", "turn-10"]
        self.assertEqual(self.run_program(*args), (0, EXPECTED_CHANGES, b""))
        status, out, _ = self.run_program(*args, "--encoding", "utf-8")
        self.assertEqual((status, out), (0, EXPECTED_CHANGES.replace(b"\r\n", b"\n")))

    def test_beside_other_reports_into_a_folder(self):
        status, _, err = self.run_program("--report", "7,changes", "--since", "turn-9", "--output",
                                          "out", "turn-10")
        self.assertEqual(status, 0, err)
        self.assertEqual(sorted(os.listdir(self.path("out"))), ["analysis.txt", "changes.txt"])
        self.assertEqual(self.read("out/changes.txt"), EXPECTED_CHANGES)

    def test_a_missing_folder_is_one_line(self):
        status, _, err = self.run_program("--report", "changes", "--since", "turn-8", "--output",
                                          "changes.txt", "turn-10")
        self.assertEqual(status, 66)
        self.assertEqual(err, b"starledger: turn-8: no such folder\n")
        self.assertFalse(os.path.exists(self.path("changes.txt")))

    def test_a_turn_not_earlier_is_a_usage_error(self):
        for since, line in (("10", b"starledger: turn 10: not earlier than the current turn 9\n"),
                            ("9", b"starledger: turn 9: not earlier than the current turn 9\n"),
                            ("turn-10", b"starledger: turn-10: holds turn 10, not earlier than the "
                                        b"current turn 9\n")):
            with self.subTest(since=since):
                status, out, err = self.run_program("--report", "changes", "--since", since,
                                                    "--output", "changes.txt", "turn-9")
                self.assertEqual((status, out, err), (64, b"", line))
                self.assertFalse(os.path.exists(self.path("changes.txt")))

    def test_no_report_replaces_a_file_of_the_earlier_turn(self):
        before = self.read("turn-9/pdata2.dat")
        status, _, err = self.run_program("--report", "changes", "--since", "turn-9", "--output",
                                          "turn-9/pdata2.dat", "turn-10")
        self.assertEqual(status, 73, err)
        self.assertIn(b"turn-9/pdata2.dat", err)
        self.assertEqual(self.read("turn-9/pdata2.dat"), before)

    def test_the_earlier_turn_is_never_written(self):
        before = {name: self.read("turn-9/" + name) for name in os.listdir(self.path("turn-9"))}
        self.run_program("--report", "changes", "--since", "turn-9", "--output", "changes.txt",
                         "turn-10")
        after = {name: self.read("turn-9/" + name) for name in os.listdir(self.path("turn-9"))}
        self.assertEqual(before, after)


class ChangesOnThePrinter(TurnsTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.printer = start_page_printer(cls)

    def setUp(self):
        super().setUp()
        for name, turn, files in (("turn-9", 9, TURN_9), ("turn-10", 10, TURN_10)):
            os.mkdir(self.path(name))
            write_game(self.path(name), NAMES, {PLAYER: files}, turn=turn)

    def print_changes(self, env):
        before = self.printer.job_count()
        status, _, err = self.run_program("--report", "changes", "--since", "turn-9", "--printer",
                                          "turn-10", env=env)
        self.assertEqual((status, err), (0, b""))
        return self.printer.wait_for_jobs(before + 1)[before:]

    def test_one_text_job_of_the_reports_bytes(self):
        self.printer.on()
        self.assertEqual(self.print_changes(self.printer.env), [(TEXT_JOB, EXPECTED_CHANGES)])

    def test_on_sheets_of_a_page_printer(self):
        self.printer.on()
        jobs = self.print_changes(self.printer.page_printer_env())
        self.assertEqual(len(jobs), 1)
        pages = printed_pages(jobs[0][1])
        self.assertGreater(len(pages), 1)
        # Each sheet ends with its footer; the lines above it are the
        # report's, each whole on one printed line, in order.
        for number, page in enumerate(pages, 1):
            self.assertEqual(page[-1][-4:], ["page", str(number), "of", str(len(pages))])
            self.assertEqual(page[-1][:5], ["starledger", "changes,", "player", "2,", "turn"])
        printed = [line for page in pages for line in page[:-1]]
        self.assertEqual(printed, report_lines(EXPECTED_CHANGES))

    def test_a_printer_that_is_off(self):
        self.printer.off()
        try:
            status, _, err = self.run_program("--report", "changes", "--since", "turn-9", "--printer",
                                              "turn-10", env=self.printer.env)
        finally:
            self.printer.on()
        self.assertEqual(status, 75)
        self.assertIn(b"print queue", err)


def have(program):
    return shutil.which(program) is not None


class TrendsPicture(TurnsTestCase):
    def setUp(self):
        super().setUp()
        make_sample_game(self.path("game"))
        with open(self.path("pw"), "w") as f:
            f.write("star2\n")
        os.chmod(self.path("pw"), 0o600)

    def test_well_formed_and_drawn(self):
        for program in ("xmllint", "rsvg-convert"):
            self.assertTrue(have(program), program + " is missing: run scripts/install-deps test")
        status, _, err = self.run_program("--player", "2", "--password-file", "pw", "--report",
                                          "trends", "--output", "trends.svg", "game")
        self.assertEqual(status, 0, err)
        svg = self.read("trends.svg")
        self.assertTrue(svg.startswith(b"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "))
        for panel in (b"Total score", b"Planets and colonists", b"Income and credits",
                      b"Warships and freighters"):
            self.assertIn(b">" + panel + b"<", svg)
        lint = subprocess.run(["xmllint", "--noout", self.path("trends.svg")], capture_output=True)
        self.assertEqual((lint.returncode, lint.stderr), (0, b""))
        subprocess.run(["rsvg-convert", self.path("trends.svg"), "-o", self.path("trends.png")],
                       check=True, capture_output=True)
        png = self.read("trends.png")
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        width, height = int.from_bytes(png[16:20], "big"), int.from_bytes(png[20:24], "big")
        self.assertEqual(width, 560)  # the picture's own size
        self.assertGreater(height, 2 * width)  # upright, like a sheet or a phone

    def test_to_standard_output_as_it_is(self):
        status, out, err = self.run_program("--player", "2", "--password-file", "pw", "--report",
                                            "trends", "--output", "-", "--encoding", "utf-8", "game")
        self.assertEqual(status, 0, err)
        self.run_program("--player", "2", "--password-file", "pw", "--report", "trends",
                         "--output", "trends.svg", "game")
        self.assertEqual(out, self.read("trends.svg"))

    def test_not_to_the_printer(self):
        status, _, err = self.run_program("--player", "2", "--password-file", "pw", "--report",
                                          "trends", "--printer", "game")
        self.assertEqual(status, 64)  # a usage error
        self.assertIn(b"the trends picture is a file: give --output FILE.svg", err)


TURNS = 10
MENU_TURNS = (3, 6)  # seen through the menus; the others unattended


class TenTurns(GameDirTestCase):
    """The maker's ten turns copied one after the other into one game folder,
    as the host would, player 2 seen each turn: its analysis page kept, and
    the changes report of turns 9 and 10."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.work = tempfile.mkdtemp(prefix="starledger-ten-turns-")
        cls.addClassCleanup(shutil.rmtree, cls.work, ignore_errors=True)
        cls.env = session_env(STARLEDGER_HISTORY=os.path.join(cls.work, "history"))
        sequence = os.path.join(cls.work, "sequence")
        subprocess.run([SAMPLE_GAME_MAKER, "--turns", str(TURNS), sequence], check=True,
                       stdout=subprocess.DEVNULL)
        cls.game = os.path.join(cls.work, "game")
        os.mkdir(cls.game)
        cls.pw = os.path.join(cls.work, "pw")
        with open(cls.pw, "w") as f:
            f.write("star2\n")
        os.chmod(cls.pw, 0o600)
        cls.totals = {}
        for turn in range(1, TURNS + 1):
            for name in os.listdir(os.path.join(sequence, "turn-%d" % turn)):
                shutil.copy(os.path.join(sequence, "turn-%d" % turn, name), cls.game)
            page = os.path.join(cls.work, "analysis-%d.txt" % turn)
            if turn in MENU_TURNS:
                # The page's name is taken in the game folder, at most 30 letters.
                keys = ("2star2\n7f../analysis-%d.txt\n00" % turn).encode()
                done = subprocess.run([STARLEDGER, cls.game], input=keys, capture_output=True,
                                      env=cls.env, timeout=RUN_TIMEOUT)
            else:
                done = subprocess.run(cls.program("--report", "7", "--output", page), capture_output=True,
                                      env=cls.env, timeout=RUN_TIMEOUT)
            assert done.returncode == 0, done.stderr
            with open(page, "rb") as f:
                cls.totals[turn] = int(re.search(rb"Total score :\s*(-?\d+)", f.read()).group(1))
            if turn >= TURNS - 1:
                subprocess.run(cls.program("--report", "changes", "--output",
                                           os.path.join(cls.work, "changes-%d.txt" % turn)),
                               check=True, env=cls.env, timeout=RUN_TIMEOUT)

    @classmethod
    def program(cls, *args):
        return [STARLEDGER, "--player", "2", "--password-file", cls.pw, *args, cls.game]

    def changes(self, turn):
        with open(os.path.join(self.work, "changes-%d.txt" % turn), "rb") as f:
            return f.read()

    def test_changes_since_turn_9(self):
        report = self.changes(10)
        self.assertTrue(report.startswith(b"turn :  10    changes since turn :   9\r\n\r\n"))
        total = re.search(rb"\r\n {21}total score +(-?\d+) +(-?\d+) +([-+]?\d+)\r\n", report)
        self.assertEqual([int(total.group(i)) for i in (1, 2, 3)],
                         [self.totals[9], self.totals[10], self.totals[10] - self.totals[9]])
        self.assertTrue(all(len(line) <= 79 for line in report.split(b"\r\n")))

    def test_the_colony_of_turn_9(self):
        # The maker's sequence: player 2 founds a colony in turn 9.
        report = self.changes(9)
        self.assertTrue(report.startswith(b"turn :   9    changes since turn :   8\r\n"))
        gained = report.split(b"Planets gained :\r\n", 1)[1].split(b"\r\n\r\n", 1)[0].split(b"\r\n")
        self.assertEqual(gained[0], b" ID Name             from")
        self.assertEqual(len(gained), 2)
        self.assertTrue(gained[1].endswith(b"nobody"), gained[1])

    def test_trends_draw_the_ten_turns(self):
        svg = self.path("trends.svg")
        subprocess.run(self.program("--report", "trends", "--output", svg), check=True, env=self.env,
                       timeout=RUN_TIMEOUT)
        with open(svg, "rb") as f:
            picture = f.read()
        self.assertIn(b"<title>Player 2, turns 1 to 10</title>", picture)
        lines = re.findall(rb'<polyline [^>]* points="([^"]*)"', picture)
        self.assertEqual([len(points.split()) for points in lines], [TURNS] * 7)
        self.assertEqual(subprocess.run(["xmllint", "--noout", svg]).returncode, 0)

    def test_history_csv_holds_every_turn(self):
        subprocess.run(self.program("--export", self.path("out")), check=True, env=self.env,
                       timeout=RUN_TIMEOUT)
        with open(self.path("out", "history.csv"), newline="", encoding="utf-8") as f:
            rows = list(csv.DictReader(f))
        self.assertEqual([int(row["turn"]) for row in rows], list(range(1, TURNS + 1)))
        self.assertEqual({int(row["turn"]): int(row["total_score"]) for row in rows}, self.totals)
        with open(self.path("out", "empire.csv"), newline="", encoding="utf-8") as f:
            self.assertEqual(list(csv.DictReader(f)), rows[-1:])


if __name__ == "__main__":
    unittest.main()
