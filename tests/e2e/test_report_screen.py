"""Unattended reports for standard output at a terminal: `--output -` shows
them on the screen as the menus show a listing, page by page with the same
prompts and the same rule for the window's size; a pipe, or keys that come
from no terminal, get the report's bytes unchanged."""
import os
import subprocess
import unittest

import pexpect
import pyte

from harness import (CLOSING_PROMPT, DEVICE_PROMPT, PAGE_PROMPT, PLAYER_PROMPT,
                     REPORT_MENU_END, SHOW_ALL, STARLEDGER, SampleGameTestCase, Session,
                     session_env)
from game_files import write_game
from pages import listing_lines, page_lines
from turn_fixtures import EXPECTED_CHANGES, NAMES, PLAYER, TURN_9, TURN_10

CLEAR = b"\x1b[H\x1b[2J"  # xterm-256color's clear, which begins every page
PAGE_END = PAGE_PROMPT.encode() + b"\r\r\n"
LAST_PAGE_END = CLOSING_PROMPT.encode() + b"\r\n"
PLAYER_1 = ["--player", "1", "--output", "-"]


def shown_pages(s, keys=" "):
    """What the session writes from here to the closing prompt, a key sent at
    each page prompt; the screen's rows at each prompt too."""
    written, screens = b"", []
    while True:
        last = s.child.expect_exact([PAGE_END, LAST_PAGE_END]) == 1
        written += s.child.before + s.child.after
        terminal = pyte.Screen(s.cols, s.rows)
        pyte.ByteStream(terminal).feed(written[written.rindex(CLEAR):])
        screens.append(list(terminal.display))
        s.send(keys)
        if last:
            return written, screens


class ReportScreenTest(SampleGameTestCase):

    def unattended(self, *options, rows=25, cols=80):
        return Session([*PLAYER_1, *options, self.dir], rows=rows, cols=cols)

    def menus_listing_on_screen(self, layout, rows=25, cols=80):
        s = Session([self.dir], rows=rows, cols=cols)
        s.expect(PLAYER_PROMPT)
        s.send("1")
        s.expect(REPORT_MENU_END)
        s.send(str(layout))
        s.expect(DEVICE_PROMPT)
        s.send("s")
        s.expect(SHOW_ALL)
        s.send("y")
        written, _ = shown_pages(s)
        s.expect(REPORT_MENU_END)
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)
        return written[written.index(CLEAR):]

    def report_lines(self, *options):
        """The heading and the other lines of the report written to a file."""
        subprocess.run([STARLEDGER, *PLAYER_1[:2], *options, "--output", self.path("r.txt"),
                        self.dir], env=session_env(), check=True)
        return listing_lines(self.read_bytes("r.txt"))

    def check_pages(self, screens, heading, lines, rows, cols):
        """Each page: the heading, the next lines in order, whole, and its
        prompt below them within the window; every line shown once."""
        at = 0
        for number, shown in enumerate(screens, 1):
            at, row = page_lines(shown, heading, lines, at, cols)
            prompt = CLOSING_PROMPT if number == len(screens) else PAGE_PROMPT
            self.assertEqual(shown[row].strip(), prompt.strip(), "\n".join(shown))
            self.assertLess(row + 1, rows)
        self.assertEqual(at, len(lines), "lines never shown: %r" % lines[at:])

    def test_a_listing_shows_as_the_menus_show_it_on_the_screen(self):
        # 3 fits the window; 6 wraps each row at 80 columns.
        for layout, rows, cols in ((3, 25, 80), (6, 25, 80), (3, 12, 132)):
            with self.subTest(layout=layout, size="%dx%d" % (cols, rows)):
                s = self.unattended("--report", str(layout), "--show-all", rows=rows, cols=cols)
                written, screens = shown_pages(s)
                self.assertEqual(s.wait_exit(), 0)
                self.assertGreater(len(screens), 1)
                self.assertEqual(written[written.index(CLEAR):],
                                 self.menus_listing_on_screen(layout, rows, cols))

    def test_the_wide_listings_page_by_the_rows_their_lines_wrap_into(self):
        # The menus offer no screen for 1 and 2; the pages follow the same rule.
        for layout in (1, 2):
            with self.subTest(layout=layout):
                heading, lines = self.report_lines("--report", str(layout), "--show-all")
                s = self.unattended("--report", str(layout), "--show-all")
                _, screens = shown_pages(s)
                self.assertEqual(s.wait_exit(), 0)
                self.check_pages(screens, heading, lines, 25, 80)

    def test_ships_and_bases_page_with_their_headings_on_every_page(self):
        for report, rows in (("ships", 25), ("ships", 8), ("bases", 6)):
            with self.subTest(report=report, rows=rows):
                heading, lines = self.report_lines("--report", report)
                s = self.unattended("--report", report, rows=rows)
                _, screens = shown_pages(s)
                self.assertEqual(s.wait_exit(), 0)
                self.check_pages(screens, heading, lines, rows, 80)

    def test_the_changes_report_pages_with_its_turn_line_on_every_page(self):
        for name, turn, files in (("turn-9", 9, TURN_9), ("turn-10", 10, TURN_10)):
            os.mkdir(self.path(name))
            write_game(self.path(name), NAMES, {PLAYER: files}, turn=turn)
        text = EXPECTED_CHANGES.decode("cp437")
        self.assertTrue(text.endswith("\r\n"))
        lines = text.split("\r\n")[:-1]
        s = Session(["--report", "changes", "--since", "turn-9", "--output", "-", "turn-10"],
                    cwd=self.dir, rows=10)
        _, screens = shown_pages(s)
        self.assertEqual(s.wait_exit(), 0)
        self.assertGreater(len(screens), 1)
        self.check_pages(screens, lines[:1], lines[1:], 10, 80)

    def test_q_at_a_page_prompt_ends_the_report_and_the_next_follows(self):
        # The analysis page first, as in the menu's order, then the ships.
        s = self.unattended("--report", "ships,7,bases", rows=8)
        s.expect("Total score")
        s.expect(CLOSING_PROMPT)
        s.send(" ")
        s.expect(PAGE_PROMPT)
        s.send("q")
        shown = s.expect("technology")
        while s.child.expect_exact([PAGE_END, LAST_PAGE_END]) == 0:
            s.send(" ")
        s.send(" ")
        self.assertEqual(s.wait_exit(), 0)
        # The ships' later pages never came.
        self.assertNotIn(b"Foreign ships :", shown)
        self.assertNotIn(b"Foreign ships :", s.output)

    def test_a_pipe_or_keys_from_no_terminal_get_the_plain_bytes(self):
        options = [*PLAYER_1[:2], "--report", "3,7,ships", "--show-all"]
        subprocess.run([STARLEDGER, *options, "--output", self.path("out"), self.dir],
                       env=session_env(), check=True)
        expected = b"".join(self.read_bytes("out", name)
                            for name in ("listing3.txt", "analysis.txt", "ships.txt"))
        piped = subprocess.run([STARLEDGER, *options, "--output", "-", self.dir],
                               env=session_env(), stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, check=True).stdout
        self.assertEqual(piped, expected)
        # Standard output a terminal, the keys from /dev/null: nobody to page for.
        child = pexpect.spawn("/bin/sh", ["-c", 'exec "$0" "$@" </dev/null', STARLEDGER,
                                          *options, "--output", "-", self.dir],
                              env=session_env(), dimensions=(25, 80), timeout=10)
        shown = child.read()
        child.close()
        self.assertEqual(child.exitstatus, 0)
        # The terminal's line discipline gives each LF a CR of its own.
        self.assertEqual(shown.replace(b"\r\r\n", b"\r\n"), expected)


if __name__ == "__main__":
    unittest.main()
