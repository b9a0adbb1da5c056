"""The maker's sequence of turns (--turns N DIR): the same bytes on every run,
one turn number per folder, and the events each turn is said to bring."""
import os
import struct
import subprocess
import unittest

from harness import SAMPLE_GAME_MAKER, SAMPLE_PLAYERS, GameDirTestCase

PLANET, SHIP, BASE = 85, 107, 156  # record sizes
TURNS = 10


def records(path, size):
    with open(path, "rb") as f:
        data = f.read()
    count = struct.unpack_from("<h", data)[0]
    return [data[2 + i * size:2 + (i + 1) * size] for i in range(count)]


def owned(path, size, player, owner_offset):
    return {struct.unpack_from("<h", r, 2 if owner_offset == 0 else 0)[0]
            for r in records(path, size) if struct.unpack_from("<h", r, owner_offset)[0] == player}


class TurnSequenceTest(GameDirTestCase):

    def make(self, folder, turns=TURNS):
        return subprocess.run([SAMPLE_GAME_MAKER, "--turns", *str(turns).split(" "), folder],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def turn(self, number, name):
        return self.path("seq", "turn-%d" % number, name)

    def files(self, folder):
        found = {}
        for top, _, names in os.walk(folder):
            for name in names:
                with open(os.path.join(top, name), "rb") as f:
                    found[os.path.relpath(os.path.join(top, name), folder)] = f.read()
        return found

    def setUp(self):
        super().setUp()
        self.assertEqual(self.make(self.path("seq")).returncode, 0)

    def test_every_run_writes_the_same_bytes(self):
        self.make(self.path("again"))
        self.assertEqual(self.files(self.path("seq")), self.files(self.path("again")))

    def test_each_folder_is_a_whole_game_of_its_turn(self):
        self.assertEqual(sorted(os.listdir(self.path("seq"))),
                         sorted("turn-%d" % n for n in range(1, TURNS + 1)))
        for number in range(1, TURNS + 1):
            for player in SAMPLE_PLAYERS:
                with open(self.turn(number, "gen%d.dat" % player), "rb") as f:
                    self.assertEqual(struct.unpack_from("<h", f.read(), 153)[0], number)
            self.assertTrue(os.path.exists(self.turn(number, "planet.nm")))

    def test_the_events_of_players_1_and_2(self):
        for player, conqueror in ((1, 3), (2, 4)):
            planets = [owned(self.turn(n, "pdata%d.dat" % player), PLANET, player, 0)
                       for n in range(1, TURNS + 1)]
            ships = [owned(self.turn(n, "ship%d.dat" % player), SHIP, player, 2) for n in range(1, TURNS + 1)]
            bases = [{struct.unpack_from("<h", r, 0)[0] for r in records(self.turn(n, "bdata%d.dat" % player), BASE)
                      if struct.unpack_from("<h", r, 2)[0] == player} for n in range(1, TURNS + 1)]
            # Index t-1 is turn t: a colony at turn 3, a ship at 4, a planet
            # lost at 5, a starbase at 6, a ship lost at 7, a colony at 9.
            sizes = [len(p) for p in planets]
            self.assertEqual(sizes, [sizes[0]] * 2 + [sizes[0] + 1] * 2 + [sizes[0]] * 4 + [sizes[0] + 1] * 2)
            self.assertEqual(len(planets[2] - planets[1]), 1)
            [lost] = planets[3] - planets[4]
            # The lost planet is still seen, now the conqueror's.
            seen = {struct.unpack_from("<h", r, 2)[0]: struct.unpack_from("<h", r, 0)[0]
                    for r in records(self.turn(5, "pdata%d.dat" % player), PLANET)}
            self.assertEqual(seen[lost], conqueror)
            counts = [len(s) for s in ships]
            self.assertEqual(counts, [counts[0]] * 3 + [counts[0] + 1] * 3 + [counts[0]] * 4)
            self.assertEqual([len(b) - len(bases[0]) for b in bases], [0] * 5 + [1] * 5)

    def test_colonies_grow_and_mine(self):
        first = records(self.turn(1, "pdata1.dat"), PLANET)
        last = {struct.unpack_from("<h", r, 2)[0]: r for r in records(self.turn(TURNS, "pdata1.dat"), PLANET)}
        grown = 0
        for r in first:
            owner, planet = struct.unpack_from("<hh", r)
            if owner != 1 or planet not in last or struct.unpack_from("<h", last[planet])[0] != 1:
                continue
            clans = struct.unpack_from("<i", r, 29)[0], struct.unpack_from("<i", last[planet], 29)[0]
            mined = struct.unpack_from("<i", r, 13)[0], struct.unpack_from("<i", last[planet], 13)[0]
            self.assertLessEqual(clans[0], clans[1])
            self.assertLessEqual(mined[0], mined[1])
            grown += clans[1] > clans[0]
        self.assertGreater(grown, 20)

    def test_a_sequence_already_there_is_kept_unless_forced(self):
        with open(self.turn(1, "gen1.dat"), "rb") as f:
            kept = f.read()
        with open(self.turn(1, "gen1.dat"), "wb") as f:
            f.write(b"mine")
        self.assertEqual(self.make(self.path("seq")).returncode, 73)
        with open(self.turn(1, "gen1.dat"), "rb") as f:
            self.assertEqual(f.read(), b"mine")
        done = subprocess.run([SAMPLE_GAME_MAKER, "--turns", str(TURNS), "--force", self.path("seq")])
        self.assertEqual(done.returncode, 0)
        with open(self.turn(1, "gen1.dat"), "rb") as f:
            self.assertEqual(f.read(), kept)

    def test_a_count_out_of_range_is_a_usage_error(self):
        for count in ("0", "101", "x", "", "3 --records 5"):
            with self.subTest(count=count):
                done = self.make(self.path("bad"), count)
                self.assertEqual(done.returncode, 64)
                self.assertFalse(os.path.exists(self.path("bad")))


if __name__ == "__main__":
    unittest.main()
