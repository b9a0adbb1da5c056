"""Listings on the screen, page by page, as a terminal emulator shows them:
each page shows the heading and the next lines of the listing in order, and
nothing scrolls away unseen, whatever the window's size, also when the window
changes size in the middle of a listing."""
import itertools
import unittest

import pyte

from harness import (CLOSING_PROMPT, PAGE_PROMPT, PLAYER_PROMPT, REPORT_MENU_END, SHOW_ALL,
                     SampleGameTestCase, Session, list_to_file)
from pages import listing_lines, page_lines, pages_as_before

CLEAR = b"\x1b[H\x1b[2J"  # xterm-256color's clear, which begins every page


class PagingTest(SampleGameTestCase):
    def start(self, rows, cols):
        s = Session([self.dir], rows=rows, cols=cols)
        s.expect(PLAYER_PROMPT)
        s.send("1")
        s.expect(REPORT_MENU_END)
        return s

    def shown_page(self, s):
        """The rows of the page on the screen, from its clear on, at the
        window's size now."""
        terminal = pyte.Screen(s.cols, s.rows)
        pyte.ByteStream(terminal).feed(s.output[s.output.rindex(CLEAR):])
        return list(terminal.display)

    def page_through(self, s, layout, resize=()):
        """Shows listing `layout` on the screen and checks every page; the
        window takes the next size of `resize` (rows, cols) before each page
        after the first. Returns the lines of each page after its heading,
        and all of the listing's lines."""
        list_to_file(s, layout, "listing.txt")
        heading, lines = listing_lines(self.read_bytes("listing.txt"))
        resize = list(resize)
        s.send("%ds" % layout)
        s.expect(SHOW_ALL)
        s.send("y")
        pages, at, last = [], 0, False
        while not last:
            # With its line end, which scrolls a window that is full.
            last = s.child.expect_exact([PAGE_PROMPT.encode() + b"\r\r\n",
                                         CLOSING_PROMPT.encode() + b"\r\n"]) == 1
            s.output += s.child.before + s.child.after
            shown = self.shown_page(s)
            start = at
            at, row = page_lines(shown, heading, lines, at, s.cols)
            prompt = (CLOSING_PROMPT if last else PAGE_PROMPT).strip()
            self.assertEqual(shown[row].strip(), prompt, "a line missing:\n%s" % "\n".join(shown))
            pages.append(lines[start:at])
            if resize and not last:
                s.rows, s.cols = resize.pop(0)
                s.child.setwinsize(s.rows, s.cols)
            s.send(" ")
        self.assertEqual(at, len(lines), "lines never shown: %r" % lines[at:])
        s.expect(REPORT_MENU_END)
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)
        return pages, lines

    def test_condensed_listing_loses_no_line_at_80_x_25_and_132_x_43(self):
        # Its heading's second line is 148 characters; at 80 columns every
        # row wraps too.
        for rows, cols in ((25, 80), (43, 132)):
            with self.subTest(size="%dx%d" % (cols, rows)):
                pages, _ = self.page_through(self.start(rows, cols), 6)
                self.assertGreater(len(pages), 2)

    def test_a_window_made_smaller_or_larger_in_a_listing_loses_no_line(self):
        sizes = [(25, 80), (25, 80), (43, 132), (30, 80)] + [(25, 80)] * 20
        pages, lines = self.page_through(self.start(40, 80), 3, resize=sizes)
        self.assertEqual(pages, pages_as_before(lines, [40] + [rows for rows, _ in sizes]))

    def test_listings_whose_lines_fit_page_as_before_at_80_x_25(self):
        for layout in (3, 4, 5):
            with self.subTest(layout=layout):
                pages, lines = self.page_through(self.start(25, 80), layout)
                self.assertEqual(pages, pages_as_before(lines, itertools.repeat(25)))


if __name__ == "__main__":
    unittest.main()
