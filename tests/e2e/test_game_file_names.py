"""A report never replaces a game file: a report name that leads to a file the
program reads (planet.nm, any player's four files, the specification files of
the start directory), by any path or link, fails as a creation failure with
EACCES, and every file of the game and start directories stays as it was."""
import os
import shutil
import unittest

from harness import (ANALYSIS_PROMPT, DEVICE_PROMPT, FILE_NAME_PROMPT, INIT_PRINTER_LINE,
                     IO_PROBLEM, PLAYER_PROMPT, SHOW_ALL, GameDirTestCase, Session,
                     make_sample_game)
from test_readonly_game import snapshot

SPEC_FILES = ["hullspec.dat", "beamspec.dat", "torpspec.dat", "engspec.dat", "truehull.dat"]

# Names typed at "Name:", taken from the game directory (the current one).
# The analysis keeps 30 characters, so all are short and relative.
GAME_FILE_NAMES = [
    ("the chosen player's planets", "pdata1.dat"),
    ("another player's password file", "gen2.dat"),
    ("through .", "./ship1.dat"),
    ("through ..", "../game/bdata1.dat"),
    ("the planet names", "planet.nm"),
    ("a symbolic link", "../out/link"),
    ("a hard link", "../out/hard"),
    ("a spec file of the start directory", "../start/hullspec.dat"),
    ("another spec file there", "../start/truehull.dat"),
]


class GameFileNameTest(GameDirTestCase):
    def setUp(self):
        super().setUp()
        # The specification files lie in the start directory, the rest in game/.
        self.game, self.start, self.out = self.path("game"), self.path("start"), self.path("out")
        make_sample_game(self.game)
        os.mkdir(self.start)
        os.mkdir(self.out)
        for name in SPEC_FILES:
            shutil.move(os.path.join(self.game, name), self.start)
        os.symlink("../game/gen3.dat", os.path.join(self.out, "link"))
        os.link(os.path.join(self.game, "pdata2.dat"), os.path.join(self.out, "hard"))
        self.before = {d: snapshot(d) for d in (self.game, self.start)}

    def session(self):
        s = Session([self.game], cwd=self.start)
        s.expect(PLAYER_PROMPT)
        s.send("1")
        s.expect(INIT_PRINTER_LINE)
        return s

    def assert_nothing_changed(self):
        for directory, before in self.before.items():
            self.assertEqual(snapshot(directory), before, directory)
        self.assertEqual(os.readlink(os.path.join(self.out, "link")), "../game/gen3.dat")

    def test_listing_refuses_each_name_and_takes_another(self):
        s = self.session()
        s.send("3")
        s.expect(DEVICE_PROMPT)
        s.send("f")
        for what, name in GAME_FILE_NAMES:
            with self.subTest(what):
                s.expect(FILE_NAME_PROMPT)
                s.sendline(name)
                s.expect(name + "\r\r\nI/O error 13 !\r\r\nTry again ?")
                s.send("y")
        s.expect(FILE_NAME_PROMPT)
        s.sendline("../out/report.txt")
        s.expect(SHOW_ALL)
        s.send("y")
        s.expect(INIT_PRINTER_LINE)
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)
        self.assert_nothing_changed()
        self.assertGreater(os.path.getsize(os.path.join(self.out, "report.txt")), 0)

    def test_analysis_refuses_each_name_with_io_problem(self):
        s = self.session()
        for what, name in GAME_FILE_NAMES:
            with self.subTest(what):
                s.send("7")
                s.expect(ANALYSIS_PROMPT)
                s.send("f")
                s.expect(FILE_NAME_PROMPT)
                s.sendline(name)
                s.expect(name + "\r\r\n" + IO_PROBLEM)
                s.send(" ")
                s.expect(INIT_PRINTER_LINE)
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)
        self.assert_nothing_changed()


if __name__ == "__main__":
    unittest.main()
