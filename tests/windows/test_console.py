"""starledger.exe on Wine's console in a pseudo-terminal: Wine's console
reads the terminal's keys as key events and draws the console's screen on
the terminal, which pyte renders for the assertions."""
import os
import re

import pyte

from harness import GameDirTestCase, list_to_file
from pages import listing_lines, page_lines
from wine import (SAMPLE_GAME_MAKER_EXE, STARLEDGER_EXE, console, make_sample_game_exe, run_exe,
                  session, windows_path)

PLAYER_PROMPT = "Please select race (0..9,a,b) :"
REPORT_MENU = "8... init printer ( $1b $4d $1b $0f)"
PAGE_PROMPT = "... press a key ( q for quit)"
ASK_FOR_KEY = "Press a key to close this window."
# Arrow keys, Home and F1 as an xterm sends them.
SPECIAL_KEYS = "\x1b[A\x1b[B\x1b[C\x1b[D\x1b[H\x1bOP"
# With modifiers, as Wine's console reads them from the terminal: Ctrl-Up,
# Alt-Down, Shift-F1, Ctrl-F5, F11, F12, Alt-F12, Shift-Tab, Ctrl-Delete,
# Ctrl-Page Up. Their letters and digits would choose players and reports.
MODIFIED_SPECIAL_KEYS = ("\x1b[1;5A\x1b[1;3B\x1b[1;2P\x1b[15;5~\x1b[23~\x1b[24~\x1b[24;3~"
                         "\x1b[Z\x1b[3;5~\x1b[5;5~")


def render(output, rows, cols=80):
    """The terminal's screen after `output`."""
    screen = pyte.Screen(cols, rows)
    pyte.ByteStream(screen).feed(output)
    return screen


def row_text(screen, row):
    return "".join(screen.buffer[row][x].data for x in range(screen.columns)).rstrip()


def row_is_bold(screen, row):
    text = row_text(screen, row)
    return all(screen.buffer[row][x].bold for x in range(len(text)) if text[x] != " ")


def find_row(screen, text):
    rows = [y for y in range(screen.lines) if text in row_text(screen, y)]
    if not rows:
        raise AssertionError("%r is not on the screen:\n%s" % (text, "\n".join(screen.display)))
    return rows[0]


class ConsoleSessionTest(GameDirTestCase):
    def setUp(self):
        super().setUp()
        make_sample_game_exe(self.dir)

    def start(self, rows=25, own_console=False):
        s = session([self.dir], rows=rows, own_console=own_console)
        s.expect(PLAYER_PROMPT)
        return s

    def test_menus_password_listing_and_way_out(self):
        s = self.start()
        screen = render(s.output, 25)
        # Players with data files in high intensity, the others in low.
        for player, present in ((1, True), (4, True), (5, False), (9, True), (11, False)):
            with self.subTest(player=player):
                row = find_row(screen, "... player%d" % player)
                self.assertEqual(row_is_bold(screen, row), present, row_text(screen, row))

        s.send("2")
        s.expect("Please enter the password :")
        s.sendline("star2")
        s.expect(REPORT_MENU)
        self.assertNotIn(b"star2", s.output)

        # Special keys are no choice of the report menu, nor their letters.
        s.send(SPECIAL_KEYS + "3")
        s.expect("(S)creen")
        screen = render(s.output, 25)
        self.assertNotIn("complete", "\n".join(screen.display[find_row(screen, "(S)creen"):]))
        s.send("S")
        s.expect("Show all planets (y/n) ?")
        s.send("y")
        s.expect(PAGE_PROMPT)
        # Ctrl-L turns no page: the "q" after it quits at the first one.
        s.send("\x0c")
        s.send("q")
        self.assertNotIn(PAGE_PROMPT.encode(), s.expect(REPORT_MENU))
        s.send("0")
        s.expect(PLAYER_PROMPT)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        # Left with the normal attribute, on a line of its own. (The terminal's
        # modes and cursor are Wine's console's to put back.)
        screen = render(s.output, 25)
        self.assertFalse(screen.cursor.attrs.bold)
        self.assertEqual(screen.cursor.x, 0)

    def test_a_listing_to_the_console_by_name_shows_no_control(self):
        # CONOUT$ is the console as a file name: a planet name's escape
        # sequences reach it as characters, as on the screen.
        with open(os.path.join(self.dir, "planet.nm"), "wb") as f:
            f.write(b"\x1b[?1000h\x1b=\x82\x9a".ljust(20, b" ") * 500)
        s = self.start()
        s.send("1")
        s.expect(REPORT_MENU)
        s.send("3")
        s.expect("(S)creen")
        s.send("F")
        s.expect("Name:")
        s.send("CONOUT$\r")
        s.expect("Show all planets (y/n) ?")
        s.send("y")
        s.expect(REPORT_MENU)
        # Wine's console draws its screen anew: what it shows is the test.
        shown = "\n".join(render(s.output, 25).display)
        s.send("0")
        s.expect(PLAYER_PROMPT)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        self.assertIn("\u2190[?1000h\u2190=\u00e9\u00dc", shown)

    def test_modified_special_keys_are_no_choice_and_no_character(self):
        s = self.start()
        s.send(MODIFIED_SPECIAL_KEYS)
        s.send("1")  # player 1 has no password
        s.expect(REPORT_MENU)
        self.assertNotIn(b"password", s.output)
        s.send(MODIFIED_SPECIAL_KEYS + "3")
        s.expect("(S)creen")
        s.send("F")
        s.expect("Name:")
        s.send("ke" + MODIFIED_SPECIAL_KEYS + "ys.txt\r")
        s.expect("Show all planets (y/n) ?")
        s.send("y")
        s.expect(REPORT_MENU)
        s.send("0")
        s.expect(PLAYER_PROMPT)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(sorted(n for n in os.listdir(self.dir) if n.endswith(".txt")), ["keys.txt"])

    def test_listing_pages_at_the_window_height(self):
        for rows in (25, 35):
            with self.subTest(rows=rows):
                s = self.start(rows)
                s.send("1")
                s.expect(REPORT_MENU)
                s.send("3")
                s.expect("(S)creen")
                s.send("S")
                s.expect("Show all planets (y/n) ?")
                s.send("y")
                s.expect(PAGE_PROMPT)
                screen = render(s.output, rows)
                # Two header lines, then planet rows down to the prompt,
                # which stands on the last line but one.
                self.assertEqual(find_row(screen, PAGE_PROMPT), rows - 2)
                self.assertTrue(row_text(screen, 0).startswith("turn :"), screen.display[0])
                for row in range(2, rows - 2):
                    self.assertRegex(row_text(screen, row), r"^ *\d+ ", "row %d" % row)
                # Any other key turns the page.
                s.send(" ")
                s.expect(PAGE_PROMPT)
                # "q" leaves the section; the key after it ends the listing.
                s.send("q ")
                s.expect(REPORT_MENU)
                s.send("0")
                s.expect(PLAYER_PROMPT)
                s.send("0")
                self.assertEqual(s.wait_exit(), 0)

    def test_condensed_listing_pages_lose_no_line(self):
        # Its heading's second line is 148 characters; at 80 columns every
        # row wraps too. Each page shows the heading and the listing's next
        # lines, each whole, down to the prompt.
        for rows, cols in ((25, 80), (43, 132)):
            with self.subTest(size="%dx%d" % (cols, rows)):
                s = session([self.dir], rows=rows, cols=cols)
                s.expect(PLAYER_PROMPT)
                s.send("1")
                s.expect(REPORT_MENU)
                list_to_file(s, 6, "listing.txt")
                heading, lines = listing_lines(self.read_bytes("listing.txt"))
                s.send("6S")
                s.expect("Show all planets (y/n) ?")
                s.send("y")
                at, pages = 0, 0
                while at < len(lines):
                    s.expect("... press a key")
                    s.drain(0.5)
                    shown = render(s.output, rows, cols).display
                    at, row = page_lines(shown, heading, lines, at, cols)
                    self.assertIn("... press a key", shown[row], "a line missing:\n%s" % "\n".join(shown))
                    pages += 1
                    s.send(" ")
                self.assertGreater(pages, 2)
                s.expect(REPORT_MENU)
                s.send("0")
                s.expect(PLAYER_PROMPT)
                s.send("0")
                self.assertEqual(s.wait_exit(), 0)

    def test_ships_to_standard_output_page_on_the_console(self):
        # --output - on a console: the pages of the menus' screen, not the bytes.
        status, _ = run_exe(STARLEDGER_EXE, ["--player", "1", "--report", "ships", "--output",
                                             "ships.txt", self.dir], cwd=self.dir)
        self.assertEqual(status, 0)
        heading, lines = listing_lines(self.read_bytes("ships.txt"))
        rows = 10
        s = session(["--player", "1", "--report", "ships", "--output", "-", self.dir], rows=rows)
        at, pages = 0, 0
        while at < len(lines):
            s.expect("... press a key")
            s.drain(0.5)
            shown = render(s.output, rows).display
            at, row = page_lines(shown, heading, lines, at, 80)
            self.assertIn("... press a key", shown[row], "a line missing:\n%s" % "\n".join(shown))
            pages += 1
            s.send(" ")
        self.assertGreater(pages, 1)
        self.assertEqual(s.wait_exit(), 0)

    def test_ctrl_c_ends_the_program_as_windows_does(self):
        # On a console of its own, where any other end asks for a key first
        # (and where no cmd shares the Ctrl-C).
        s = self.start(own_console=True)
        s.send("\x03")
        # STATUS_CONTROL_C_EXIT (0xC000013A), of which a Unix parent sees the
        # low byte; the console put back first: the prompt's line ended.
        self.assertEqual(s.wait_exit(), 0x3A)
        self.assertNotIn(ASK_FOR_KEY.encode(), s.output)
        screen = render(s.output, 25)
        self.assertEqual(screen.cursor.x, 0)
        self.assertEqual(screen.cursor.y, find_row(screen, PLAYER_PROMPT) + 1)


class OwnConsoleTest(GameDirTestCase):
    """Started from Explorer or a shortcut, the console is the program's own
    and closes with it: every end asks for a key first. Dropping a game folder
    on starledger.exe starts it so, with the folder as the argument and the
    program's folder as the current one."""

    def setUp(self):
        super().setUp()
        self.game = self.path("my game")
        make_sample_game_exe(self.game)
        self.empty = self.path("empty")
        os.mkdir(self.empty)

    def test_every_end_asks_for_a_key(self):
        program_folder = os.path.dirname(STARLEDGER_EXE)
        cases = (
            # (what, arguments, current directory, keys, last words, status)
            ("startup message", [], self.empty, "",
             "hullspec.dat, beamspec.dat, torpspec.dat or engspec.dat not found !!!", 1),
            ("dropped folder, exit choice", [windows_path(self.game)], program_folder, "0",
             PLAYER_PROMPT, 0),
            ("usage", ["--help"], self.empty, "", "default Windows printer", 0),
        )
        for what, args, cwd, keys, last_words, status in cases:
            with self.subTest(what):
                s = session(args, cwd=cwd, own_console=True)
                s.expect(last_words)
                s.send(keys)
                s.expect(ASK_FOR_KEY)
                # Still there, waiting for the key.
                s.drain(1.0)
                self.assertTrue(s.child.isalive())
                s.send(" ")
                self.assertEqual(s.wait_exit(), status)

    def test_the_sample_game_maker_started_alone_asks_for_a_key(self):
        s = console(SAMPLE_GAME_MAKER_EXE, cwd=self.empty)
        s.expect(ASK_FOR_KEY)
        # Wine's console draws the usage with cursor movements for blanks.
        drawn = re.sub(rb"\x1b\[[?0-9;]*[A-Za-z]", b" ", re.sub(rb"\x1b\[\?25[hl]", b"", s.output))
        self.assertIn(b"usage:", drawn)
        self.assertIn(b"starledger-sample-game", drawn)
        s.drain(1.0)
        self.assertTrue(s.child.isalive())
        s.send(" ")
        self.assertEqual(s.wait_exit(), 64)

    def test_from_a_console_or_a_pipe_it_ends_without_asking(self):
        s = session([], cwd=self.empty)
        s.expect("not found !!!")
        self.assertEqual(s.wait_exit(), 1)
        self.assertNotIn(ASK_FOR_KEY.encode(), s.output)

        status, output = run_exe(STARLEDGER_EXE, [], cwd=self.empty)
        self.assertEqual(status, 1)
        self.assertNotIn(ASK_FOR_KEY.encode(), output)


class CommandLineTest(GameDirTestCase):
    def test_help_is_the_windows_text(self):
        status, output = run_exe(STARLEDGER_EXE, ["--help"], cwd=self.dir)
        self.assertEqual(status, 0)
        text = output.decode("ascii")
        self.assertIn("Reports go to the default Windows printer", text)
        self.assertRegex(text, r'starledger "[A-Z]:\\[^"]+"')
        for unix in ("lp would", "starledger(1)", "print service"):
            self.assertNotIn(unix, text)

    def test_quoted_path_ending_in_a_backslash_opens_the_named_game(self):
        # As "Copy as path" or tab completion write it; typed into a batch
        # file, so the command line reaches the program as written.
        game = self.path("sample game")
        make_sample_game_exe(game)
        elsewhere = self.path("elsewhere")
        os.mkdir(elsewhere)
        script = self.path("start.cmd")
        with open(script, "w", newline="\r\n") as f:
            f.write('@"%s" "%s\\"\n' % (windows_path(STARLEDGER_EXE), windows_path(game)))
        status, output = run_exe("cmd", ["/c", windows_path(script)], cwd=elsewhere, keys=b"0")
        self.assertIn(PLAYER_PROMPT.encode(), output)
        self.assertEqual(status, 0, output)
