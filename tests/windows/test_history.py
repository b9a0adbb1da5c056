"""The turn history of starledger.exe under Wine: recorded under
%LOCALAPPDATA% or STARLEDGER_HISTORY, kept and replaced by the same rules as
on Linux, listed by --history, never inside the game folder, and a failure is
one warning line with the report made as ever."""
import glob
import hashlib
import os
import shutil
import subprocess

from harness import GameDirTestCase, maker_turns, session_env
from wine import (SAMPLE_GAME_MAKER_EXE, STARLEDGER_EXE, TIMEOUT, WINEPREFIX, run_exe, windows_path,
                  wine_command)

PLAIN = {"LANG": "C", "LC_ALL": "C"}
PLAYER_FILES = ["pdata1.dat", "ship1.dat", "bdata1.dat", "gen1.dat"]


class Turns:
    """The Linux maker's sequence of turns."""

    @staticmethod
    def turn(number):
        return os.path.join(maker_turns(3), "turn-%d" % number)


class WindowsHistoryTest(GameDirTestCase):
    def setUp(self):
        super().setUp()
        self.game = self.path("game")
        os.mkdir(self.game)
        self.history = self.path("history")

    def play_turn(self, number):
        for name in os.listdir(Turns.turn(number)):
            shutil.copyfile(os.path.join(Turns.turn(number), name), os.path.join(self.game, name))

    def run_exe(self, *args, history=None, env=None):
        """starledger.exe in `self.dir`; (status, stdout, stderr). `history`
        is STARLEDGER_HISTORY's value, None for the variable unset."""
        full = session_env(**PLAIN, **(env or {}))
        full.pop("STARLEDGER_HISTORY", None)
        if history is not None:
            full["STARLEDGER_HISTORY"] = history
        done = subprocess.run(wine_command(STARLEDGER_EXE, *args), cwd=self.dir, stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=full, timeout=TIMEOUT)
        return done.returncode, done.stdout, done.stderr

    def analysis(self, history, output="a.txt"):
        return self.run_exe("--player", "1", "--report", "7", "--output", output, "game", history=history)

    def turn_folders(self, root):
        found = {}
        for top, folders, _ in os.walk(root):
            for name in folders:
                if name.startswith("turn-"):
                    found[int(name[5:])] = os.path.join(top, name)
        return found

    def assert_holds_the_game_files(self, folder):
        kept = {}
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), "rb") as f:
                kept[name] = f.read()
        # The game files' fingerprints join them once the files were settled
        # at a run (a slow start under Wine can be enough).
        kept.pop("FINGERPRINTS", None)
        self.assertEqual(sorted(kept), sorted(PLAYER_FILES + ["SHA256SUMS"]))
        digests = ""
        for name in PLAYER_FILES:
            with open(os.path.join(self.game, name), "rb") as f:
                self.assertEqual(kept[name], f.read(), name)
            digests += "%s  %s\n" % (hashlib.sha256(kept[name]).hexdigest(), name)
        self.assertEqual(kept["SHA256SUMS"].decode(), digests)

    def test_recorded_once_kept_and_replaced(self):
        history = windows_path(self.history)
        self.play_turn(1)
        self.assertEqual(self.analysis(history), (0, b"", b""))
        self.play_turn(2)
        self.assertEqual(self.analysis(history), (0, b"", b""))
        turns = self.turn_folders(self.history)
        self.assertEqual(sorted(turns), [1, 2])
        self.assert_holds_the_game_files(turns[2])
        stamps = {n: os.stat(os.path.join(turns[2], n)).st_mtime_ns for n in os.listdir(turns[2])}
        self.assertEqual(self.analysis(history), (0, b"", b""))
        self.assertEqual({n: os.stat(os.path.join(turns[2], n)).st_mtime_ns for n in stamps}, stamps)
        # The host ran turn 2 again.
        shutil.copyfile(os.path.join(Turns.turn(3), "pdata1.dat"), os.path.join(self.game, "pdata1.dat"))
        self.assertEqual(self.analysis(history), (0, b"", b""))
        self.assert_holds_the_game_files(self.turn_folders(self.history)[2])
        leftovers = [n for _, folders, files in os.walk(self.history) for n in folders + files if n.startswith(".")]
        self.assertEqual(leftovers, [])
        # The game is known by its real path, spelt the Windows way.
        [game] = os.listdir(self.history)
        with open(os.path.join(self.history, game, "game.txt"), "rb") as f:
            self.assertEqual(f.read().decode(), "path %s\n" % windows_path(self.game))

    def test_under_local_app_data_when_no_folder_is_named(self):
        # Wine sets %LOCALAPPDATA% to the profile in its prefix.
        self.play_turn(1)
        status, _, err = self.run_exe("--player", "1", "--report", "7", "--output", "a.txt", "game")
        self.assertEqual((status, err), (0, b""))
        status, out, err = self.run_exe("--history", "game")
        self.assertEqual((status, err), (0, b""))
        [root] = glob.glob(os.path.join(WINEPREFIX, "drive_c", "users", "*", "AppData", "Local",
                                        "starledger", "history"))
        folder = out.decode().split("  folder ")[1].split()[0]
        self.addCleanup(shutil.rmtree, os.path.join(root, folder), ignore_errors=True)
        self.assertTrue(out.decode().startswith("Turn history in C:\\users\\"), out)
        self.assert_holds_the_game_files(os.path.join(root, folder, "player-1", "turn-1"))

    def test_the_listing(self):
        history = windows_path(self.history)
        self.play_turn(1)
        self.analysis(history)
        status, out, err = self.run_exe("--history", history=history)
        self.assertEqual((status, err), (0, b""))
        [folder] = os.listdir(self.history)
        self.assertEqual(out.decode().replace("\r\n", "\n"), (
            "Turn history in %s\n\n%s\n  folder %s\n  player 1   turns 1 (1 turn)\n")
            % (history, windows_path(self.game), folder))

    def test_a_failure_is_one_warning_and_the_report_is_made(self):
        self.play_turn(1)
        self.assertEqual(self.analysis("off", "reference.txt"), (0, b"", b""))
        with open(self.history, "w") as f:
            f.write("in the way")
        for history in (windows_path(self.history), windows_path(os.path.join(self.game, "history"))):
            status, out, err = self.analysis(history)
            self.assertEqual((status, out), (0, b""))
            lines = err.decode().splitlines()
            self.assertEqual(len(lines), 1, err)
            self.assertTrue(lines[0].startswith("starledger: history: warning: turn 1 not recorded: "), lines)
            self.assertEqual(self.read_bytes("a.txt"), self.read_bytes("reference.txt"))
        self.assertFalse(os.path.exists(os.path.join(self.game, "history")))

    def test_runs_at_once_leave_one_whole_turn(self):
        history = windows_path(self.history)
        self.play_turn(1)
        env = session_env(**PLAIN)
        env["STARLEDGER_HISTORY"] = history
        children = [subprocess.Popen(wine_command(STARLEDGER_EXE, "--player", "1", "--report", "7",
                                                  "--output", "a%d.txt" % i, "game"),
                                     cwd=self.dir, env=env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE) for i in range(6)]
        for child in children:
            out, err = child.communicate(timeout=TIMEOUT)
            self.assertEqual((child.returncode, out, err), (0, b"", b""))
        turns = self.turn_folders(self.history)
        self.assertEqual(sorted(turns), [1])
        self.assert_holds_the_game_files(turns[1])

    def test_the_windows_maker_writes_the_same_turns(self):
        status, output = run_exe(SAMPLE_GAME_MAKER_EXE, ["--turns", "3", "turns"], cwd=self.dir)
        self.assertEqual(status, 0, output)
        for number in (1, 2, 3):
            made = self.path("turns", "turn-%d" % number)
            self.assertEqual(sorted(os.listdir(made)), sorted(os.listdir(Turns.turn(number))))
            for name in os.listdir(made):
                with open(os.path.join(made, name), "rb") as a, \
                        open(os.path.join(Turns.turn(number), name), "rb") as b:
                    self.assertEqual(a.read(), b.read(), name)
