"""Unattended reports end to end: the options make the very bytes the menus
make for the same keys, ask nothing, take the password from a file or the
environment only, and say in one line on standard error why they cannot."""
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
        # "all" makes the ships and bases reports too, which no menu offers.
        self.assertEqual(sorted(os.listdir(self.path("turn", "12"))),
                         ["analysis.txt", "bases.txt"] + ["listing%d.txt" % n for n in range(1, 7)]
                         + ["ships.txt"])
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
        os.chmod(self.path("pw"), 0o600)
        game_keys = subprocess.run([STARLEDGER, "zephyr"], cwd=self.game,
                                   input=b"3star3\n5fz.txt\nn900", stdout=subprocess.DEVNULL,
                                   env=session_env(), timeout=RUN_TIMEOUT)
        self.assertEqual(game_keys.returncode, 0)
        # The switch word counts only as the first argument; options may follow it.
        status, out, err = self.run_unattended("zephyr", "--player", "3", "--report", "7,5",
                                               "--output", ".", "--filter", "9",
                                               "--password-file", "../pw", cwd=self.game)
        self.assertEqual((status, out, err), (0, b"", b""))
        self.assertEqual(self.read_bytes("game", "listing5.txt"), self.read_bytes("game", "z.txt"))
        self.assertEqual(self.read_bytes("game", "analysis.txt"), menu["m7.txt"])
        self.assertNotEqual(self.read_bytes("game", "listing5.txt"), menu["m5.txt"])

    def test_a_cron_line_with_the_options_after_the_directory(self):
        # The game directory first, options after it and around "--".
        menu = self.menu_reports("2%s\n" % PASSWORD_2, [("3fm3.txt\ny", "m3.txt"), ("7fm7.txt\n", "m7.txt")])
        self.assert_made("game", "--player", "2", "--report=3,7", "--show-all", "--output", "out",
                         env={"STARLEDGER_PASSWORD": PASSWORD_2})
        self.assertEqual(self.read_bytes("out", "listing3.txt"), menu["m3.txt"])
        self.assertEqual(self.read_bytes("out", "analysis.txt"), menu["m7.txt"])
        self.assert_made("--player", "2", "--report", "all", "--output", "all", "--show-all", "--",
                         "game", env={"STARLEDGER_PASSWORD": PASSWORD_2})
        self.assertEqual(self.read_bytes("all", "listing3.txt"), menu["m3.txt"])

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
        os.chmod(self.path(name), 0o600)

    def test_from_a_file_or_the_environment(self):
        self.write("right", PASSWORD_2 + "\n")
        self.write("wrong", "star3\n")
        # As Notepad saves "UTF-8 with BOM" on Windows.
        with open(self.path("marked"), "wb") as f:
            f.write(b"\xef\xbb\xbf" + PASSWORD_2.encode() + b"\r\n")
        os.chmod(self.path("marked"), 0o600)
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

    def test_wrong_or_missing_is_one_line_and_its_status(self):
        self.write("wrong", "SeCrEt-99\n")
        self.write("long", PASSWORD_2 + "x\n")
        cases = [
            (77, {}, ["--password-file", "wrong"], b"starledger: player 2: wrong password\n"),
            (77, {"STARLEDGER_PASSWORD": "SeCrEt-99"}, [], b"starledger: player 2: wrong password\n"),
            (77, {}, ["--password-file", "long"], b"starledger: player 2: wrong password\n"),
            (77, {}, [], b"starledger: player 2: has a password: give it with --password-file FILE"
                         b" or in STARLEDGER_PASSWORD\n"),
            # A value mistaken for a file name may be the password: never repeated.
            (66, {}, ["--password-file=SeCrEt-99"],
             b"starledger: the password file named in --password-file does not exist\n"),
        ]
        for status, env, options, line in cases:
            with self.subTest(env=env, options=options):
                got, out, err = self.run_unattended(*options, *self.OPTIONS, env=env)
                self.assertEqual((got, out, err), (status, b"", line))
                self.assertNotIn(b"SeCrEt", err)
                self.assertFalse(os.path.exists(self.path("r.txt")))

    def test_utf16_files_pipes_and_fifos(self):
        # PowerShell 5.1's "echo star2 > file" and Notepad's "Unicode".
        for name, data in (("le", b"\xff\xfe" + "star2\r\nrest\r\n".encode("utf-16-le")),
                           ("be", b"\xfe\xff" + "star2\r\n".encode("utf-16-be"))):
            with open(self.path(name), "wb") as f:
                f.write(data)
            os.chmod(self.path(name), 0o600)
            with self.subTest(name=name):
                self.assert_made("--password-file", name, *self.OPTIONS)
        # Standard input as a pipe: only its first line is taken.
        child = subprocess.run([STARLEDGER, "--password-file", "/dev/stdin", *self.OPTIONS],
                               cwd=self.dir, env=session_env(), input=b"star2\nmore\n",
                               capture_output=True, timeout=RUN_TIMEOUT)
        self.assertEqual((child.returncode, child.stdout, child.stderr), (0, b"", b""))
        # A FIFO with a writer that comes later.
        os.mkfifo(self.path("fifo"))
        writer = subprocess.Popen(["sh", "-c", "sleep 0.3; printf 'star2\\n' > fifo"], cwd=self.dir)
        self.assert_made("--password-file", "fifo", *self.OPTIONS)
        writer.wait(timeout=RUN_TIMEOUT)

    def test_a_fifo_without_a_writer_fails_after_a_bounded_wait(self):
        os.mkfifo(self.path("fifo"))
        status, out, err = self.run_unattended("--password-file", "fifo", *self.OPTIONS)
        self.assertEqual((status, out, err),
                         (66, b"", b"starledger: the password file named in --password-file gave no "
                                   b"line within 5 seconds\n"))

    def test_a_file_others_can_read_is_warned_of(self):
        with open(self.path("open"), "w") as f:
            f.write(PASSWORD_2 + "\n")
        os.chmod(self.path("open"), 0o644)
        status, out, err = self.run_unattended("--password-file", "open", *self.OPTIONS)
        self.assertEqual((status, out), (0, b""))
        self.assertEqual(err, b"starledger: open: warning: others can read this password file: "
                              b"keep it to yourself (chmod 600)\n")

    def test_the_environment_variable_is_its_first_line(self):
        # Set from a file made on Windows, or with a line end that came along.
        for value in (PASSWORD_2 + "\r\n", PASSWORD_2 + "\n", PASSWORD_2 + "\nstar3"):
            with self.subTest(value=value):
                self.assert_made(*self.OPTIONS, env={"STARLEDGER_PASSWORD": value})

    def test_never_from_the_arguments(self):
        for options in (["--password", "SeCrEt-99"], ["--password=SeCrEt-99"]):
            with self.subTest(options=options):
                status, out, err = self.run_unattended(*options, *self.OPTIONS)
                self.assertEqual(status, 64)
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
            (66, b"starledger: player 5: no files here (game/pdata5.dat is missing)",
             ["--player", "5", "--report", "7", "--output", "r.txt", "game"]),
            (64, b"starledger: the game has several players: choose one with --player KEY",
             ["--report", "7", "--output", "r.txt", "game"]),
            (64, b"starledger: filter 1 asks for a minimum amount: give --minimum N",
             ["--player", "1", "--report", "3", "--output", "r.txt", "--filter", "1", "game"]),
            (64, b"starledger: --output needs a value, and --printer is an option (a name that "
                 b"begins with -- is given as ./--printer)",
             ["--player", "1", "--report", "7", "--output", "--printer", "game"]),
            (64, b"starledger: one game directory only: extra is a second one",
             ["--player", "1", "--report", "7", "--output", "r.txt", "game", "extra"]),
            (73, b"starledger: no/r.txt: No such file or directory",
             listing + ["--output", "no/r.txt", "game"]),
            (73, b"starledger: %s: that is the game's pdata1.dat; reports never overwrite game "
                 b"files" % pdata1.encode(),
             listing + ["--output", pdata1, "game"]),
            (73, b"starledger: a-folder: Is a directory", listing + ["--output", "a-folder", "game"]),
            (73, b"starledger: a-file: Not a directory",
             ["--player", "1", "--report", "3,7", "--show-all", "--output", "a-file", "game"]),
            (74, b"starledger: /dev/full: No space left on device",
             listing + ["--output", "/dev/full", "game"]),
            (74, b"starledger: /dev/full: No space left on device",
             ["--player", "1", "--report", "7", "--output", "/dev/full", "game"]),
            (69, NO_PRINT_SERVICE, listing + ["--printer", "game"]),
            (69, NO_PRINT_SERVICE, ["--player", "1", "--report", "7", "--printer", "game"]),
        ]
        for status, line, args in cases:
            with self.subTest(args=args):
                self.fails_with(status, line, *args)
        self.assertEqual(self.read_bytes("game", "pdata1.dat"), before)
        self.assertFalse(os.path.exists(self.path("r.txt")))

    def test_the_status_never_waits_on_the_line_being_written(self):
        # Both standard streams closed, as a careless cron line may start it.
        cases = [
            (77, ["--player", "2", "--report", "7", "--output", "r.txt", "game"],
             {"STARLEDGER_PASSWORD": "wrong"}),
            (73, ["--player", "1", "--report", "7", "--output", "no/r.txt", "game"], {}),
            (66, ["--player", "1", "--report", "7", "--output", "r.txt", "no-game"], {}),
            (64, ["--report", "7", "game"], {}),
            (74, ["--player", "1", "--report", "7", "--output", "-", "game"], {}),
            (0, ["--player", "1", "--report", "7", "--output", "r.txt", "game"], {}),
        ]
        for status, args, env in cases:
            with self.subTest(args=args):
                done = subprocess.run([STARLEDGER, *args], cwd=self.dir, env=session_env(**env),
                                      stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL, timeout=RUN_TIMEOUT,
                                      preexec_fn=lambda: (os.close(1), os.close(2)))
                self.assertEqual(done.returncode, status)

    def test_a_disk_that_fills_during_a_long_listing(self):
        # 500 rows of 159 characters: the file's buffer goes out before the
        # end, and the next row's checked write ends the run.
        make_sample_game(self.path("big"), "--records", "500")
        self.fails_with(74, b"starledger: /dev/full: No space left on device",
                        "--player", "1", "--report", "1", "--show-all", "--output", "/dev/full", "big")

    def test_a_game_that_cannot_be_opened_names_the_file_and_where(self):
        # (change to the game, status, line): each file the run needs
        # missing, cut short or unreadable, named with the directory given.
        def remove(name):
            return lambda: os.remove(os.path.join(self.game, name))

        def cut(name, size):
            return lambda: os.truncate(os.path.join(self.game, name), size)

        def lock(name):
            return lambda: os.chmod(os.path.join(self.game, name), 0)

        cases = [
            (remove("hullspec.dat"), 66, b"starledger: game/hullspec.dat: missing"),
            (cut("truehull.dat", 439), 65,
             b"starledger: game/truehull.dat: too short: 439 bytes of the 440 it must hold"),
            (remove("planet.nm"), 66, b"starledger: game/planet.nm: missing"),
            (cut("planet.nm", 9999), 65,
             b"starledger: game/planet.nm: too short: 9999 bytes of the 10000 it must hold"),
            (remove("ship1.dat"), 66, b"starledger: game/ship1.dat: missing"),
            (cut("bdata1.dat", 100), 65,
             b"starledger: game/bdata1.dat: damaged: it holds fewer records than it counts"),
            (cut("gen1.dat", 156), 65,
             b"starledger: game/gen1.dat: too short: 156 bytes of the 157 it must hold"),
        ]
        if os.geteuid() != 0:  # root reads any file
            cases.append((lock("pdata1.dat"), 66, b"starledger: game/pdata1.dat: cannot be read"))
        for change, status, line in cases:
            with self.subTest(line=line):
                make_sample_game(self.game)
                change()
                self.fails_with(status, line, "--player", "1", "--report", "7", "--output", "r.txt", "game")
        self.assertFalse(os.path.exists(self.path("r.txt")))

    def test_a_game_directory_that_is_no_directory(self):
        with open(self.path("a-file"), "w"):
            pass
        for name, line in (("no-such", b"starledger: no-such: no such directory"),
                           ("a-file", b"starledger: a-file: not a directory")):
            with self.subTest(name=name):
                self.fails_with(66, line, "--player", "1", "--report", "7", "--output", "r.txt", name)
        # The switch word names the start directory, as in the menus.
        status, _, _ = self.run_unattended("zephyr", "--player", "1", "--report", "7", "--output",
                                           "r.txt", cwd=self.game)
        self.assertEqual(status, 0)
        # Elsewhere the word is a directory's name.
        self.fails_with(66, b"starledger: ./zephyr: no such directory",
                        "--player", "1", "--report", "7", "--output", "r.txt", "zephyr")

    def test_at_a_terminal_nothing_waits_for_a_key(self):
        s = Session(["--player", "2", "--report", "3", "--show-all", "--output", "r.txt", "game"],
                    cwd=self.dir)
        self.assertEqual(s.wait_exit(), 77)
        self.assertEqual(s.output, b"starledger: player 2: has a password: give it with "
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
