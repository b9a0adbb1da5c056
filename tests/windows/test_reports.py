"""starledger.exe under Wine writes the same reports as the Linux build:
all seven reports of every player of the sample game, byte for byte, with
the same console text and exit status, from the same piped keys."""
import filecmp
import os
import shutil
import subprocess

from harness import SAMPLE_PASSWORDS, STARLEDGER, GameDirTestCase, make_sample_game, session_env
from wine import STARLEDGER_EXE, make_sample_game_exe, run_exe

# The player menu's key of each player of the sample game.
PLAYER_KEYS = {1: "1", 2: "2", 3: "3", 4: "4", 6: "6", 9: "9", 10: "A"}
# Plain bytes on both consoles: the Linux build shows bytes 0x80..0xFF as
# UTF-8 only on a UTF-8 locale.
PLAIN = {"LANG": "C", "LC_ALL": "C"}


def session_keys(player):
    """Keys for all seven reports of `player` to files, then the way out."""
    keys = PLAYER_KEYS[player]
    if player in SAMPLE_PASSWORDS:
        keys += SAMPLE_PASSWORDS[player] + "\n"
    for layout in range(1, 7):
        keys += "%dFlisting%d.txt\nY" % (layout, layout)
    keys += "7Fanalysis.txt\n"
    return (keys + "00").encode()


REPORTS = ["listing%d.txt" % n for n in range(1, 7)] + ["analysis.txt"]


class SampleGameReportsTest(GameDirTestCase):
    def setUp(self):
        super().setUp()
        self.game = self.path("game")
        make_sample_game_exe(self.game)

    def test_the_windows_maker_writes_the_same_game(self):
        linux_game = self.path("linux-game")
        make_sample_game(linux_game)
        names = sorted(os.listdir(linux_game))
        self.assertEqual(sorted(os.listdir(self.game)), names)
        _, mismatch, errors = filecmp.cmpfiles(linux_game, self.game, names, shallow=False)
        self.assertEqual((mismatch, errors), ([], []))

    def copy_of_game(self, name):
        copy = self.path(name)
        shutil.copytree(self.game, copy)
        return copy

    def test_every_report_of_every_player_equals_the_linux_build(self):
        for player in PLAYER_KEYS:
            with self.subTest(player=player):
                keys = session_keys(player)
                linux_dir = self.copy_of_game("linux%d" % player)
                windows_dir = self.copy_of_game("windows%d" % player)
                linux = subprocess.run([STARLEDGER, "."], cwd=linux_dir, input=keys,
                                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                       env=session_env(**PLAIN), timeout=60)
                status, console = run_exe(STARLEDGER_EXE, ["."], windows_dir, keys, env=PLAIN)
                self.assertEqual(linux.returncode, 0)
                self.assertEqual(status, linux.returncode)
                self.assertEqual(console, linux.stdout)
                for report in REPORTS:
                    with open(os.path.join(linux_dir, report), "rb") as f:
                        expected = f.read()
                    with open(os.path.join(windows_dir, report), "rb") as f:
                        self.assertEqual(f.read(), expected, report)
                    self.assertGreater(expected.count(b"\r\n"), 3, report)

    def test_end_of_piped_input(self):
        # The same line and status 1 as on Unix, without looping.
        status, console = run_exe(STARLEDGER_EXE, ["."], self.game, b"2star2\n")
        self.assertEqual(status, 1)
        self.assertTrue(console.endswith(b"end of input\r\n"), console[-200:])
