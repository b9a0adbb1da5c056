"""Reports over turns of starledger.exe under Wine: the changes report
between two kept folders byte for byte as derived from its layout, and the
trends picture byte for byte as the Linux build draws it."""
import os
import subprocess

from game_files import write_game
from harness import STARLEDGER, GameDirTestCase, session_env
from turn_fixtures import EXPECTED_CHANGES, NAMES, PLAYER, TURN_9, TURN_10
from wine import STARLEDGER_EXE, TIMEOUT, make_sample_game_exe, wine_command

PLAIN = {"LANG": "C", "LC_ALL": "C"}


class WindowsTurnsTest(GameDirTestCase):
    def setUp(self):
        super().setUp()
        self.history = self.path("history")

    def run_exe(self, *args):
        done = subprocess.run(wine_command(STARLEDGER_EXE, *args), cwd=self.dir,
                              stdin=subprocess.PIPE, capture_output=True, timeout=TIMEOUT,
                              env=session_env(**PLAIN, STARLEDGER_HISTORY=self.history))
        return done.returncode, done.stdout, done.stderr

    def read(self, *names):
        with open(self.path(*names), "rb") as f:
            return f.read()

    def test_changes_since_a_folder(self):
        for name, turn, files in (("turn-9", 9, TURN_9), ("turn-10", 10, TURN_10)):
            os.mkdir(self.path(name))
            write_game(self.path(name), NAMES, {PLAYER: files}, turn=turn)
        status, _, err = self.run_exe("--report", "changes", "--since", "turn-9", "--output",
                                      "changes.txt", "turn-10")
        self.assertEqual(status, 0, err)
        self.assertEqual(self.read("changes.txt"), EXPECTED_CHANGES)

    def test_the_trends_picture_is_the_linux_one(self):
        make_sample_game_exe(self.path("game"))
        with open(self.path("pw"), "wb") as f:
            f.write(b"star2\r\n")
        status, _, err = self.run_exe("--player", "2", "--password-file", "pw", "--report", "trends",
                                      "--output", "trends.svg", "game")
        self.assertEqual(status, 0, err)
        linux = subprocess.run([STARLEDGER, "--player", "2", "--password-file", "pw", "--report",
                                "trends", "--output", "linux.svg", "game"], cwd=self.dir,
                               capture_output=True, timeout=TIMEOUT,
                               env=session_env(STARLEDGER_HISTORY=self.path("linux-history")))
        self.assertEqual(linux.returncode, 0, linux.stderr)
        self.assertEqual(self.read("trends.svg"), self.read("linux.svg"))
