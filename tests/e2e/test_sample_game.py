"""The sample-game maker: the same bytes on every run, the players and
passwords the README names, and the record counts of --records."""
import os
import struct
import subprocess
import unittest

from harness import PLAYERS, SAMPLE_GAME_MAKER, SAMPLE_PLAYERS, GameDirTestCase, make_sample_game


def record_count(path):
    with open(path, "rb") as f:
        return struct.unpack("<h", f.read(2))[0]


def derived_password(gen):
    """The password the game derives from genN.dat; OPENACCESS means none."""
    b = gen[108:128]
    return bytes((b[i] - b[19 - i] + 32) & 0xFF for i in range(10)).rstrip(b"\0")


class SampleGameTest(GameDirTestCase):
    def files(self, directory):
        result = {}
        for name in sorted(os.listdir(directory)):
            with open(os.path.join(directory, name), "rb") as f:
                result[name] = f.read()
        return result

    def test_every_run_writes_the_same_bytes(self):
        make_sample_game(self.path("a"))
        make_sample_game(self.path("b"))
        self.assertEqual(self.files(self.path("a")), self.files(self.path("b")))

    def test_players_passwords_and_turn(self):
        make_sample_game(self.dir)
        for n in PLAYERS:
            self.assertEqual(os.path.exists(self.path("pdata%d.dat" % n)), n in SAMPLE_PLAYERS, n)
        for n in SAMPLE_PLAYERS:
            gen = self.read_bytes("gen%d.dat" % n)
            self.assertEqual(len(gen), 157)
            want = b"OPENACCESS" if n == 1 else b"star%d" % n
            self.assertEqual(derived_password(gen), want, n)
            self.assertEqual(struct.unpack("<h", gen[153:155])[0], 42)
        self.assertEqual(len(self.read_bytes("planet.nm")), 500 * 20)
        # Player 1 has enough own planets for a listing that pages.
        pdata = self.read_bytes("pdata1.dat")
        owners = [struct.unpack("<h", pdata[2 + 85 * i:4 + 85 * i])[0] for i in range(record_count(self.path("pdata1.dat")))]
        self.assertGreater(owners.count(1), 21)

    def test_records_option_fills_every_player_file(self):
        for n in (0, 7, 500):
            with self.subTest(records=n):
                directory = self.path("r%d" % n)
                make_sample_game(directory, "--records", str(n))
                for player in SAMPLE_PLAYERS:
                    for prefix, size in (("pdata", 85), ("ship", 107), ("bdata", 156)):
                        path = os.path.join(directory, "%s%d.dat" % (prefix, player))
                        self.assertEqual(record_count(path), n, path)
                        self.assertEqual(os.path.getsize(path), 2 + n * size, path)

    def test_missing_parent_folders_are_made(self):
        make_sample_game(self.path("no", "such", "game"), "--records", "2")
        self.assertEqual(record_count(self.path("no", "such", "game", "pdata1.dat")), 2)

    def test_bad_arguments_fail(self):
        open(self.path("a-file"), "w").close()
        for args in ([], ["--records", "5"], [self.dir, "--records", "501"], [self.dir, "--records", "x"],
                     [self.dir, "--records"], [os.path.join(self.dir, "a-file", "game")]):
            with self.subTest(args=args):
                result = subprocess.run([SAMPLE_GAME_MAKER, *args], capture_output=True)
                self.assertNotEqual(result.returncode, 0)
                self.assertTrue(result.stderr)

    def test_options_never_become_a_directory(self):
        cases = (
            (["--version"], 0, b"starledger-sample-game 1", b""),
            (["-x"], 64, b"", b"starledger-sample-game: unknown option -x\nusage: "),
            (["--bogus", "more"], 64, b"", b"starledger-sample-game: unknown option --bogus\nusage: "),
            (["-"], 64, b"", b"starledger-sample-game: unknown option -\nusage: "),
            (["game", "--records", "--force"], 64, b"",
             b"starledger-sample-game: --records takes a number 0..500\nusage: "),
            (["one", "two"], 64, b"", b"starledger-sample-game: one directory only: two is a second one\n"),
        )
        for args, status, stdout, stderr in cases:
            with self.subTest(args=args):
                result = subprocess.run([SAMPLE_GAME_MAKER, *args], capture_output=True, cwd=self.dir)
                self.assertEqual(result.returncode, status)
                self.assertTrue(result.stdout.startswith(stdout), result.stdout)
                self.assertTrue(result.stderr.startswith(stderr), result.stderr)
                self.assertEqual(os.listdir(self.dir), [])

    def test_double_dash_lets_dir_begin_with_a_dash(self):
        result = subprocess.run([SAMPLE_GAME_MAKER, "--records", "3", "--", "-game"], cwd=self.dir)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(record_count(self.path("-game", "pdata1.dat")), 3)

    def test_options_come_before_or_after_the_directory(self):
        for args in (["--records", "4", "game"], ["game", "--records=4"], ["game", "--force", "--records", "4"]):
            with self.subTest(args=args):
                result = subprocess.run([SAMPLE_GAME_MAKER, "--force", *args], cwd=self.dir)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(record_count(self.path("game", "pdata1.dat")), 4)

    def test_a_directory_holding_a_game_is_left_alone_without_force(self):
        # Any one of the game's files is enough: a real game's pdata1.dat, a
        # folder of the host's specification files.
        for name in ("pdata1.dat", "hullspec.dat", "gen11.dat"):
            with self.subTest(name=name):
                game = self.path("game-" + name)
                os.mkdir(game)
                with open(os.path.join(game, name), "wb") as f:
                    f.write(b"the player's own")
                result = subprocess.run([SAMPLE_GAME_MAKER, game], capture_output=True)
                self.assertEqual(result.returncode, 73)
                self.assertEqual(result.stderr, b"starledger-sample-game: %s holds a game already (%s): "
                                 b"give --force to replace it\n" % (game.encode(), name.encode()))
                self.assertEqual(os.listdir(game), [name])
                with open(os.path.join(game, name), "rb") as f:
                    self.assertEqual(f.read(), b"the player's own")
                result = subprocess.run([SAMPLE_GAME_MAKER, game, "--force"])
                self.assertEqual(result.returncode, 0)
                self.assertEqual(record_count(os.path.join(game, "pdata1.dat")), 34 + 100)

    def test_help_writes_no_game(self):
        for option in ("--help", "-h"):
            with self.subTest(option=option):
                result = subprocess.run([SAMPLE_GAME_MAKER, option], capture_output=True, cwd=self.dir)
                self.assertEqual(result.returncode, 0)
                self.assertTrue(result.stdout.startswith(b"usage: starledger-sample-game [--records N] [--force] [--] DIR"))
                self.assertEqual(os.listdir(self.dir), [])


if __name__ == "__main__":
    unittest.main()
