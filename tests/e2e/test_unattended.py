"""Unattended reports end to end: the options make the very bytes the menus
make for the same keys, ask nothing, take the password from a file or the
environment only, and say in one line on standard error why they cannot."""
import errno
import os
import subprocess
import unittest

from harness import (STARLEDGER, GameDirTestCase, Session, make_sample_game, session_env)
from printer_fixture import TEXT_JOB, start_print_service

# Long enough for a start and seven reports; a run that waited for a key
# would outlast it.
RUN_TIMEOUT = 20
PASSWORD_2 = "star2"  # the sample game's password of player 2; player 1 has none
# The test runs' print service is a socket that does not exist (harness.session_env).
NO_PRINT_SERVICE = (b"starledger: print service /nonexistent/starledger-tests-have-no-printer: "
                    b"no print service there")


def listing_keys(choice):
    """The menu's keys after "Show all planets (y/n) ?" for `choice`: None
    for all planets, else (filter key, minimum or None, minerals key or None)."""
    if choice is None:
        return "y"
    key, minimum, minerals = choice
    keys = "n" + key
    if minimum is not None:
        keys += minimum + "\n"
    if minerals is not None:
        keys += minerals
    return keys


def choice_options(choice):
    """The options that answer the same questions as listing_keys(choice)."""
    if choice is None:
        return ["--show-all"]
    key, minimum, minerals = choice
    options = ["--filter", key]
    if minimum is not None:
        options += ["--minimum", minimum]
    if minerals is not None:
        options += ["--minerals", minerals]
    return options


class UnattendedTestCase(GameDirTestCase):
    """The sample game in `game/` below the start directory `self.dir`."""

    def setUp(self):
        super().setUp()
        self.game = self.path("game")
        make_sample_game(self.game)

    def run_unattended(self, *args, env=None, cwd=None):
        """Runs the program with `args` and a standard input that stays open
        and silent; returns (status, stdout, stderr)."""
        child = subprocess.Popen([STARLEDGER, *args], cwd=cwd or self.dir, env=session_env(**(env or {})),
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            out, err = child.communicate(timeout=RUN_TIMEOUT)
        except subprocess.TimeoutExpired:
            child.kill()
            child.communicate()
            raise AssertionError("%s waited: an unattended run must never" % (args,))
        return child.returncode, out, err

    def assert_made(self, *args, env=None):
        status, out, err = self.run_unattended(*args, env=env)
        self.assertEqual((status, out, err), (0, b"", b""), args)

    def menu_reports(self, player_keys, reports):
        """Makes each report of `reports` ((menu keys to the report's end,
        file name) pairs) through the menus, with keys on a pipe, in the game
        directory; returns {file name: bytes}."""
        keys = player_keys + "".join(k for k, _ in reports) + "00"
        done = subprocess.run([STARLEDGER, "."], cwd=self.game, input=keys.encode(),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              env=session_env(), timeout=RUN_TIMEOUT)
        self.assertEqual(done.returncode, 0, keys)
        made = {}
        for _, name in reports:
            with open(os.path.join(self.game, name), "rb") as f:
                made[name] = f.read()
        return made


class SameBytesAsTheMenusTest(UnattendedTestCase):
    def test_every_report_of_a_player_into_a_folder(self):
        # Player 2 (a password), all seven reports of all planets.
        menu = self.menu_reports("2%s\n" % PASSWORD_2,
                                 [("%dfm%d.txt\ny" % (n, n), "m%d.txt" % n) for n in range(1, 7)]
                                 + [("7fm7.txt\n", "m7.txt")])
        self.assert_made("--player", "2", "--report", "all", "--output", "turn/12", "--show-all",
                         "game", env={"STARLEDGER_PASSWORD": PASSWORD_2})
        # The folder and its missing parent were made, below the start directory.
        self.assertEqual(sorted(os.listdir(self.path("turn", "12"))),
                         ["analysis.txt"] + ["listing%d.txt" % n for n in range(1, 7)])
        for n in range(1, 8):
            name = "analysis.txt" if n == 7 else "listing%d.txt" % n
            self.assertEqual(self.read_bytes("turn", "12", name), menu["m%d.txt" % n], name)

    def test_every_filter_kind(self):
        # (layout, choice): the mineral filters with each amount key, a
        # negative minimum, the supplies and money filters (every scanned
        # planet passes), the scanned planets only, and no filter.
        cases = [
            (3, ("1", "100", "m")), (1, ("2", "50", "g")), (5, ("5", "1000", "a")),
            (4, ("4", "0", "G")), (6, ("6", "200", None)), (2, ("7", "-5", None)),
            (3, ("8", "500", None)), (4, ("9", None, None)), (6, ("0", None, None)),
        ]
        reports = [("%dfm%d.txt\n%s" % (layout, i, listing_keys(choice)), "m%d.txt" % i)
                   for i, (layout, choice) in enumerate(cases)]
        menu = self.menu_reports("1", reports)
        for i, (layout, choice) in enumerate(cases):
            with self.subTest(layout=layout, choice=choice):
                name = "u%d.txt" % i
                self.assert_made("--player", "1", "--report", str(layout), "--output", name,
                                 *choice_options(choice), "game")
                self.assertEqual(self.read_bytes(name), menu["m%d.txt" % i])

    def test_several_reports_with_one_filter_and_the_masking_word(self):
        # Started inside the game directory with the switch word: other
        # players' planets are masked in both.
        menu = self.menu_reports("3star3\n", [("5fm5.txt\nn9", "m5.txt"), ("7fm7.txt\n", "m7.txt")])
        with open(self.path("pw"), "w") as f:
            f.write("star3\r\nnext line\r\n")  # a file made on Windows
        game_keys = subprocess.run([STARLEDGER, "zephyr"], cwd=self.game,
                                   input=b"3star3\n5fz.txt\nn900", stdout=subprocess.DEVNULL,
                                   env=session_env(), timeout=RUN_TIMEOUT)
        self.assertEqual(game_keys.returncode, 0)
        status, out, err = self.run_unattended("--player", "3", "--report", "7,5", "--output", ".",
                                               "--filter", "9", "--password-file", "../pw",
                                               "zephyr", cwd=self.game)
        self.assertEqual((status, out, err), (0, b"", b""))
        self.assertEqual(self.read_bytes("game", "listing5.txt"), self.read_bytes("game", "z.txt"))
        self.assertEqual(self.read_bytes("game", "analysis.txt"), menu["m7.txt"])
        self.assertNotEqual(self.read_bytes("game", "listing5.txt"), menu["m5.txt"])

    def test_without_the_options_the_menus_are_as_before(self):
        s = Session(["game"], cwd=self.dir)
        s.expect("Please select race (0..9,a,b) :")
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)


class PasswordTest(UnattendedTestCase):
    OPTIONS = ("--player", "2", "--report", "3", "--output", "r.txt", "--show-all", "game")

    def write(self, name, text):
        with open(self.path(name), "w") as f:
            f.write(text)

    def test_from_a_file_or_the_environment(self):
        self.write("right", PASSWORD_2 + "\n")
        self.write("wrong", "star3\n")
        # As Notepad saves "UTF-8 with BOM" on Windows.
        with open(self.path("marked"), "wb") as f:
            f.write(b"\xef\xbb\xbf" + PASSWORD_2.encode() + b"\r\n")
        cases = [
            ({"STARLEDGER_PASSWORD": PASSWORD_2}, []),
            ({}, ["--password-file", "right"]),
            ({}, ["--password-file", "marked"]),
            ({}, ["--password-file", os.path.join(self.dir, "right")]),
            # The file is the one given: it wins over the environment.
            ({"STARLEDGER_PASSWORD": "star3"}, ["--password-file", "right"]),
        ]
        for env, options in cases:
            with self.subTest(env=env, options=options):
                if os.path.exists(self.path("r.txt")):
                    os.remove(self.path("r.txt"))
                self.assert_made(*options, *self.OPTIONS, env=env)
                self.assertTrue(os.path.exists(self.path("r.txt")))

    def test_wrong_or_missing_is_one_line_and_status_1(self):
        self.write("wrong", "SeCrEt-99\n")
        self.write("long", PASSWORD_2 + "x\n")
        cases = [
            ({}, ["--password-file", "wrong"], b"starledger: player 2: wrong password\n"),
            ({"STARLEDGER_PASSWORD": "SeCrEt-99"}, [], b"starledger: player 2: wrong password\n"),
            ({}, ["--password-file", "long"], b"starledger: player 2: wrong password\n"),
            ({}, [], b"starledger: player 2 has a password: give it with --password-file FILE"
                     b" or in STARLEDGER_PASSWORD\n"),
            ({}, ["--password-file", "nothing-here"],
             b"starledger: player 2 has a password: cannot read the password file nothing-here\n"),
        ]
        for env, options, line in cases:
            with self.subTest(env=env, options=options):
                status, out, err = self.run_unattended(*options, *self.OPTIONS, env=env)
                self.assertEqual((status, out, err), (1, b"", line))
                self.assertNotIn(b"SeCrEt", err)
                self.assertFalse(os.path.exists(self.path("r.txt")))

    def test_never_from_the_arguments(self):
        for options in (["--password", "SeCrEt-99"], ["--password=SeCrEt-99"]):
            with self.subTest(options=options):
                status, out, err = self.run_unattended(*options, *self.OPTIONS)
                self.assertEqual(status, 2)
                self.assertEqual(out, b"")
                self.assertEqual(err.count(b"\n"), 1)
                self.assertTrue(err.startswith(b"starledger: --password is refused"), err)
                self.assertNotIn(b"SeCrEt", err)
                self.assertFalse(os.path.exists(self.path("r.txt")))

    def test_a_player_without_password_needs_none(self):
        self.assert_made("--player", "1", "--report", "3", "--output", "r.txt", "--show-all", "game")


class FailureTest(UnattendedTestCase):
    def fails_with(self, status, line, *args, env=None):
        got_status, out, err = self.run_unattended(*args, env=env)
        self.assertEqual((got_status, out, err), (status, b"", line + b"\n"), args)

    def test_each_failure_is_one_line_and_its_status(self):
        with open(self.path("a-file"), "w"):
            pass
        os.mkdir(self.path("a-folder"))
        listing = ["--player", "1", "--report", "3", "--show-all"]
        pdata1 = os.path.join(self.game, "pdata1.dat")
        before = self.read_bytes("game", "pdata1.dat")
        cases = [
            (1, b"starledger: player 5 has no files here (pdata5.dat)",
             ["--player", "5", "--report", "7", "--output", "r.txt", "game"]),
            (2, b"starledger: the game has several players: choose one with --player KEY",
             ["--report", "7", "--output", "r.txt", "game"]),
            (2, b"starledger: filter 1 asks for a minimum amount: give --minimum N",
             ["--player", "1", "--report", "3", "--output", "r.txt", "--filter", "1", "game"]),
            (errno.ENOENT, b"starledger: no/r.txt: I/O error 2 (No such file or directory)",
             listing + ["--output", "no/r.txt", "game"]),
            (errno.EACCES, b"starledger: %s: I/O error 13 (Permission denied)" % pdata1.encode(),
             listing + ["--output", pdata1, "game"]),
            (errno.EISDIR, b"starledger: a-folder: I/O error 21 (Is a directory)",
             listing + ["--output", "a-folder", "game"]),
            (errno.ENOTDIR, b"starledger: a-file: I/O error 20 (Not a directory)",
             ["--player", "1", "--report", "3,7", "--show-all", "--output", "a-file", "game"]),
            (errno.ENOSPC, b"starledger: /dev/full: I/O error 28 (No space left on device)",
             listing + ["--output", "/dev/full", "game"]),
            (69, NO_PRINT_SERVICE, listing + ["--printer", "game"]),
            (69, NO_PRINT_SERVICE, ["--player", "1", "--report", "7", "--printer", "game"]),
        ]
        for status, line, args in cases:
            with self.subTest(args=args):
                self.fails_with(status, line, *args)
        self.assertEqual(self.read_bytes("game", "pdata1.dat"), before)
        self.assertFalse(os.path.exists(self.path("r.txt")))

    def test_a_disk_that_fills_during_a_long_listing(self):
        # 500 rows of 159 characters: the file's buffer goes out before the
        # end, and the next row's checked write ends the run.
        make_sample_game(self.path("big"), "--records", "500")
        self.fails_with(errno.ENOSPC, b"Runtime error: I/O error 28 (No space left on device)",
                        "--player", "1", "--report", "1", "--show-all", "--output", "/dev/full", "big")

    def test_startup_messages_go_to_standard_error(self):
        os.remove(os.path.join(self.game, "planet.nm"))
        self.fails_with(1, b"planet.nm not found in .",
                        "--player", "1", "--report", "7", "--output", "r.txt", "game")
        os.remove(os.path.join(self.game, "engspec.dat"))
        self.fails_with(1, b"hullspec.dat, beamspec.dat, torpspec.dat or engspec.dat not found !!!",
                        "--player", "1", "--report", "7", "--output", "r.txt", "game")

    def test_at_a_terminal_nothing_waits_for_a_key(self):
        s = Session(["--player", "2", "--report", "3", "--show-all", "--output", "r.txt", "game"],
                    cwd=self.dir)
        self.assertEqual(s.wait_exit(), 1)
        self.assertEqual(s.output, b"starledger: player 2 has a password: give it with "
                                   b"--password-file FILE or in STARLEDGER_PASSWORD\r\n")


class UnattendedPrinterTest(UnattendedTestCase):
    """Each report one job, the bytes the menus print."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.printer = start_print_service(cls)

    def test_the_jobs_the_menus_print(self):
        self.printer.on()
        before = self.printer.job_count()
        keys = b"13py5pn5100\ng7p00"
        done = subprocess.run([STARLEDGER, "game"], cwd=self.dir, input=keys, stdout=subprocess.DEVNULL,
                              env=session_env(**self.printer.env), timeout=RUN_TIMEOUT)
        self.assertEqual(done.returncode, 0)
        menu = self.printer.wait_for_jobs(before + 3)[before:]
        self.assert_made("--player", "1", "--report", "3", "--show-all", "--printer", "game",
                         env=self.printer.env)
        self.assert_made("--player", "1", "--report", "5,7", "--filter", "5", "--minimum", "100",
                         "--minerals", "g", "--printer", "game", env=self.printer.env)
        jobs = self.printer.wait_for_jobs(before + 6)[before + 3:]
        self.assertEqual([kind for kind, _ in jobs], [TEXT_JOB] * 3)
        self.assertEqual(jobs, menu)


if __name__ == "__main__":
    unittest.main()
