"""starledger.exe under Wine where names misbehave:

- names in Unicode: a game directory argument with letters that the ANSI
  code page lacks (best-fit mapping made "spiel-ł" the other game in
  "spiel-l", and "игра" fell back to the current directory's game), and
  report names typed at the console with such letters, within the same
  limits;
- a symbolic link swapped between a harmless file and a game file while
  reports are written to it: the game file is never replaced."""
import os

from harness import GameDirTestCase, keep_only_player, make_sample_game
from link_swapper import LinkSwapper
from wine import STARLEDGER_EXE, make_sample_game_exe, run_exe, session

PLAYER_PROMPT = "Please select race (0..9,a,b) :"
REPORT_MENU = "0... exit"
ANALYSIS_PROMPT = "(F)ile or (S)creen :"
IO_PROBLEM = b"i/o problem !"


class UnicodeGameDirectoryTest(GameDirTestCase):
    def setUp(self):
        super().setUp()
        # Every directory holds a game, so each one the program could fall
        # to would take the report.
        for name in ("spiel-ł", "spiel-l", "игра", "start"):
            make_sample_game(self.path(name))

    def test_the_argument_names_the_directory_with_every_letter(self):
        # Player 1, the analysis page to report.txt (in the game directory,
        # the current one), back, and out.
        keys = b"1" + b"7Freport.txt\n" + b"0" + b"0"
        for name, elsewhere in (("spiel-ł", "spiel-l"), ("игра", "start")):
            with self.subTest(name=name):
                status, console = run_exe(STARLEDGER_EXE, ["..\\" + name], self.path("start"),
                                          keys)
                self.assertEqual(status, 0, console[-300:])
                self.assertTrue(os.path.exists(self.path(name, "report.txt")), console[-300:])
                self.assertFalse(os.path.exists(self.path(elsewhere, "report.txt")))


class UnicodeSampleGameTest(GameDirTestCase):
    def test_the_maker_writes_into_the_folder_it_is_given(self):
        # As the Start menu's entry does, into a user's folder of any name.
        for name in ("spiel-ł", "игра"):
            with self.subTest(name=name):
                make_sample_game_exe(self.path(name))
                self.assertTrue(os.path.isfile(self.path(name, "pdata1.dat")))
        self.assertEqual(sorted(os.listdir(self.dir)), ["spiel-ł", "игра"])


class UnicodeReportNameTest(GameDirTestCase):
    def setUp(self):
        super().setUp()
        make_sample_game(self.dir)

    def test_a_typed_name_keeps_every_character(self):
        # The analysis keeps 30 characters of the name, whatever they are.
        long_name = "ł" * 26 + ".txt" + "ignored"
        cases = [("отчёт-ł.txt", "отчёт-ł.txt"), (long_name, long_name[:30])]
        s = session([self.dir])
        s.expect(PLAYER_PROMPT)
        s.send("1")
        s.expect(REPORT_MENU)
        for typed, created in cases:
            with self.subTest(typed=typed):
                s.send("7")
                s.expect(ANALYSIS_PROMPT)
                s.send("F")
                s.expect("Name:")
                s.sendline(typed)
                s.expect(REPORT_MENU)
                self.assertIn(created, os.listdir(self.dir))
        s.send("0")
        s.expect(PLAYER_PROMPT)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)


class SwappedLinkTest(GameDirTestCase):
    REPORTS = 200
    SWAP_SECONDS = 100  # the swapping ends with the run, or after this at most

    def test_a_link_swapped_to_a_game_file_never_replaces_it(self):
        make_sample_game(self.dir)
        keep_only_player(self.dir, 1)
        with open(self.path("pdata1.dat"), "rb") as f:
            planets = f.read()
        with open(self.path("harmless.txt"), "wb"):
            pass
        swapper = LinkSwapper(self.path("rep.txt"), ("harmless.txt", "pdata1.dat"),
                              self.SWAP_SECONDS)
        with swapper:
            # A refused name shows "i/o problem !" and asks for no key from a pipe.
            status, console = run_exe(STARLEDGER_EXE, ["."], self.dir,
                                      b"7Frep.txt\n" * self.REPORTS + b"0")
        self.assertEqual(status, 0, console[-300:])
        with open(self.path("pdata1.dat"), "rb") as f:
            self.assertEqual(f.read(), planets)
        self.assertGreater(console.count(IO_PROBLEM), 0)
        self.assertLess(console.count(IO_PROBLEM), self.REPORTS)
