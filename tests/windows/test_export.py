"""The data export and the ships and bases reports of starledger.exe under
Wine: byte for byte the files the Linux build writes from the same game."""
import os
import subprocess

from harness import STARLEDGER, GameDirTestCase, session_env
from wine import STARLEDGER_EXE, TIMEOUT, make_sample_game_exe, wine_command

PLAIN = {"LANG": "C", "LC_ALL": "C"}


class WindowsExportTest(GameDirTestCase):
    def setUp(self):
        super().setUp()
        self.game = self.path("game")
        make_sample_game_exe(self.game)
        # Readable by its owner alone, as a password file should be.
        with open(os.open(self.path("pw"), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), "wb") as f:
            f.write(b"star2\r\n")

    def run_both(self, name, *args):
        """The Linux program and starledger.exe, each writing below a folder of
        its own named `name`; the two folders."""
        folders = []
        for kind, command in (("linux", [STARLEDGER]), ("windows", wine_command(STARLEDGER_EXE))):
            folder = "%s-%s" % (kind, name)
            options = [a.replace("OUT", folder) for a in args]
            done = subprocess.run(command + options, cwd=self.dir, stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  env=session_env(**PLAIN), timeout=TIMEOUT)
            self.assertEqual((done.returncode, done.stdout, done.stderr), (0, b"", b""), kind)
            folders.append(self.path(folder))
        return folders

    def assert_same_files(self, linux, windows, names):
        self.assertEqual(sorted(os.listdir(windows)), sorted(names))
        for name in names:
            with open(os.path.join(linux, name), "rb") as a, open(os.path.join(windows, name), "rb") as b:
                self.assertEqual(b.read(), a.read(), name)

    def test_exports_and_fleet_reports_are_the_linux_bytes(self):
        for player, password in (("1", []), ("2", ["--password-file", "pw"])):
            for fmt in ("csv", "json"):
                with self.subTest(player=player, format=fmt):
                    linux, windows = self.run_both("%s-%s" % (player, fmt), "--player", player,
                                                   *password, "--export", "OUT", "--format", fmt,
                                                   "game")
                    self.assert_same_files(linux, windows,
                                           [n + "." + fmt for n in ("planets", "ships", "bases", "empire", "history")])
        linux, windows = self.run_both("reports", "--player", "2", "--password-file", "pw",
                                       "--report", "ships,bases", "--output", "OUT", "game")
        self.assert_same_files(linux, windows, ["ships.txt", "bases.txt"])
