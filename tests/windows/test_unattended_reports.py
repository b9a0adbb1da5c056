"""Unattended reports of starledger.exe under Wine: the bytes its own menus
make from the same keys, for every report and every kind of answer, and the
failures as one line on standard error with their status."""
import os
import shutil
import subprocess

from harness import GameDirTestCase, session_env
from test_unattended import choice_options, listing_keys
from test_console import ASK_FOR_KEY
from wine import (SAMPLE_GAME_MAKER_EXE, STARLEDGER_EXE, TIMEOUT, WINEPREFIX, make_sample_game_exe,
                  run_exe, session, wine_command)

PLAIN = {"LANG": "C", "LC_ALL": "C"}


class WindowsUnattendedTest(GameDirTestCase):
    def setUp(self):
        super().setUp()
        self.game = self.path("game")
        make_sample_game_exe(self.game)

    def run_unattended(self, *args, env=None):
        """starledger.exe with `args`, started in `self.dir`, with a standard
        input that stays open and silent; (status, stdout, stderr)."""
        done = subprocess.run(wine_command(STARLEDGER_EXE, *args), cwd=self.dir,
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, env=session_env(**PLAIN, **(env or {})),
                              timeout=TIMEOUT)
        return done.returncode, done.stdout, done.stderr

    def menu_files(self, keys, names):
        status, console = run_exe(STARLEDGER_EXE, ["."], self.game, keys.encode(), env=PLAIN)
        self.assertEqual(status, 0, console[-300:])
        made = {}
        for name in names:
            with open(os.path.join(self.game, name), "rb") as f:
                made[name] = f.read()
        return made

    def test_every_report_and_every_kind_of_answer(self):
        # Player 2 (password star2): all seven reports of all planets, then
        # one listing for each kind of filter answer.
        choices = [("1", "100", "m"), ("2", "50", "g"), ("5", "1000", "a"), ("7", "-5", None),
                   ("9", None, None), ("0", None, None)]
        keys = "2star2\n"
        keys += "".join("%dfm%d.txt\ny" % (n, n) for n in range(1, 7)) + "7fm7.txt\n"
        keys += "".join("3ff%d.txt\n%s" % (i, listing_keys(c)) for i, c in enumerate(choices))
        names = ["m%d.txt" % n for n in range(1, 8)] + ["f%d.txt" % i for i in range(len(choices))]
        menu = self.menu_files(keys + "00", names)

        with open(self.path("pw"), "wb") as f:
            f.write(b"star2\r\n")
        self.assertEqual(self.run_unattended("--player", "2", "--report", "all", "--output", "turn/12",
                                             "--show-all", "--password-file", "pw", "game"),
                         (0, b"", b""))
        for n in range(1, 8):
            name = "analysis.txt" if n == 7 else "listing%d.txt" % n
            with open(self.path("turn", "12", name), "rb") as f:
                self.assertEqual(f.read(), menu["m%d.txt" % n], name)
        for i, choice in enumerate(choices):
            with self.subTest(choice=choice):
                name = "u%d.txt" % i
                self.assertEqual(self.run_unattended("--player", "2", "--report", "3", "--output", name,
                                                     *choice_options(choice), "game",
                                                     env={"STARLEDGER_PASSWORD": "star2"}),
                                 (0, b"", b""))
                with open(self.path(name), "rb") as f:
                    self.assertEqual(f.read(), menu["f%d.txt" % i])

    def test_failures_are_one_line_and_their_status(self):
        listing = ["--report", "3", "--show-all", "--output", "r.txt"]
        os.remove(os.path.join(self.path("game"), "ship1.dat"))
        cases = [
            (77, b"starledger: player 2: wrong password\n", ["--player", "2", *listing, "game"],
             {"STARLEDGER_PASSWORD": "SeCrEt"}),
            (66, b"starledger: player 5: no files here (game\\pdata5.dat is missing)\n",
             ["--player", "5", *listing, "game"], {}),
            (66, b"starledger: game\\ship1.dat: missing\n", ["--player", "1", *listing, "game"], {}),
            (66, b"starledger: no-game: no such directory\n", ["--player", "1", *listing, "no-game"], {}),
            (66, b"starledger: the password file named in --password-file does not exist\n",
             ["--player", "2", "--password-file", "SeCrEt", *listing, "game"], {}),
            (64, b"starledger: --password is refused", ["--password=SeCrEt", *listing, "game"], {}),
            (64, b"starledger: the game has several players: choose one with --player KEY\n",
             [*listing, "game"], {}),
            (64, b"starledger: one game directory only: other is a second one\n",
             ["--player", "2", *listing, "game", "other"], {}),
            (64, b"starledger: --output needs a value, and --printer is an option",
             ["--player", "2", "--report", "3", "--show-all", "--output", "--printer", "game"], {}),
            (73, b"starledger: no/r.txt: No such file or directory\n",
             ["--player", "4", "--report", "3", "--show-all", "--output", "no/r.txt", "game"],
             {"STARLEDGER_PASSWORD": "star4"}),
        ]
        for status, line, args, env in cases:
            with self.subTest(args=args):
                got, out, err = self.run_unattended(*args, env=env)
                self.assertEqual(got, status)
                self.assertEqual(out, b"")
                self.assertTrue(err.startswith(line), err)
                self.assertEqual(err.count(b"\n"), 1, err)
                self.assertNotIn(b"SeCrEt", err)
        self.assertFalse(os.path.exists(self.path("r.txt")))

    def test_options_after_the_game_folder_and_reports_to_standard_output(self):
        # PowerShell 5.1's "echo star2 > pw": UTF-16 with its byte-order mark.
        with open(self.path("pw"), "wb") as f:
            f.write(b"\xff\xfe" + "star2\r\n".encode("utf-16-le"))
        self.assertEqual(self.run_unattended("game", "--player", "2", "--report", "3", "--show-all",
                                             "--output", "r.txt", "--password-file", "pw"),
                         (0, b"", b""))
        with open(self.path("r.txt"), "rb") as f:
            listing = f.read()
        status, out, err = self.run_unattended("game", "--player=2", "--report", "3-3", "--show-all",
                                               "--output", "-", "--password-file", "pw")
        self.assertEqual((status, out, err), (0, listing, b""))
        status, out, err = self.run_unattended("game", "--player=2", "--report", "3", "--show-all",
                                               "--output", "-", "--encoding", "utf-8",
                                               "--password-file", "pw")
        self.assertEqual((status, err), (0, b""))
        self.assertEqual(out, listing.decode("cp437").replace("\r\n", "\n").encode("utf-8"))

    def test_a_failure_with_standard_error_closed_keeps_its_status(self):
        # The status never waits on the line being written. Wine itself is
        # started here, not scripts/wine-run, which gives the program files
        # of its own for both streams. (With both streams closed, Wine puts
        # descriptors of its own there and the line lands in them: see
        # docs/porting.md.)
        wine = shutil.which("wine64") or "/usr/lib/wine/wine64"
        for args, env, status in (
                (["--player", "2", "--report", "7", "--output", "r.txt", "game"],
                 {"STARLEDGER_PASSWORD": "wrong"}, 77),
                (["--player", "1", "--report", "7", "--output", "no/r.txt", "game"], {}, 73),
                (["--player", "1", "--report", "7", "--output", "r.txt", "no-game"], {}, 66),
                (["--report", "7", "game"], {}, 64)):
            with self.subTest(args=args):
                done = subprocess.run([wine, STARLEDGER_EXE, *args], cwd=self.dir,
                                      stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                      env=session_env(**PLAIN, **env, WINEPREFIX=WINEPREFIX,
                                                      WINEDEBUG="-all"),
                                      timeout=TIMEOUT, preexec_fn=lambda: os.close(2))
                self.assertEqual((done.returncode, done.stdout), (status, b""))

    def test_game_files_names_are_refused_as_windows_compares_them(self):
        # pdata5.dat is no file of the sample game: refused, and never made.
        listing = ["--player", "1", "--report", "3", "--show-all", "--output"]
        for name, game_file in (("game/PDATA1.DAT", b"pdata1.dat"), ("game\\Gen2.dat.", b"gen2.dat"),
                                ("game/pdata5.dat", b"pdata5.dat")):
            with self.subTest(name=name):
                self.assertEqual(self.run_unattended(*listing, name, "game"),
                                 (73, b"", b"starledger: %s: that is the game's %s; reports never "
                                           b"overwrite game files\n" % (name.encode(), game_file)))
        self.assertFalse(os.path.exists(self.path("game", "pdata5.dat")))

    def test_a_folder_and_a_report_are_joined_with_the_systems_separator(self):
        os.makedirs(self.path("out", "listing3.txt"))
        got, out, err = self.run_unattended("--player", "1", "--report", "3,7", "--show-all",
                                            "--output", "out", "game")
        self.assertEqual((got, out), (73, b""))
        self.assertTrue(err.startswith(b"starledger: out\\listing3.txt: Is a directory"), err)

    def test_a_console_of_its_own_closes_without_a_question(self):
        # As a scheduled task starts it: the failure's line, then the end.
        s = session(["--player", "2", "--report", "3", "--show-all", "--output", "r.txt", "game"],
                    cwd=self.dir, own_console=True)
        s.expect("starledger: player 2: has a password")
        self.assertEqual(s.wait_exit(), 77)
        self.assertNotIn(ASK_FOR_KEY.encode(), s.output)


class WindowsSampleGameMakerTest(GameDirTestCase):
    def test_a_folder_holding_a_game_is_left_alone_without_force(self):
        game = self.path("game")
        os.mkdir(game)
        with open(os.path.join(game, "GEN2.DAT"), "wb") as f:  # names as Windows compares them
            f.write(b"the player's own")
        status, output = run_exe(SAMPLE_GAME_MAKER_EXE, [game], cwd=self.dir)
        self.assertEqual(status, 73)
        self.assertIn(b"holds a game already (gen2.dat): give --force to replace it", output)
        self.assertEqual(os.listdir(game), ["GEN2.DAT"])
        # Options after the folder, as before it.
        status, output = run_exe(SAMPLE_GAME_MAKER_EXE, [game, "--records", "3", "--force"], cwd=self.dir)
        self.assertEqual(status, 0, output)
        with open(os.path.join(game, "pdata1.dat"), "rb") as f:
            self.assertEqual(f.read(2), b"\x03\x00")

    def test_usage_errors_are_status_64(self):
        for args in (["-x"], ["one", "two"], ["--records", "x", "game"]):
            with self.subTest(args=args):
                status, _ = run_exe(SAMPLE_GAME_MAKER_EXE, args, cwd=self.dir)
                self.assertEqual(status, 64)
        self.assertEqual(os.listdir(self.dir), [])
