"""The report menu, the output device questions and screen paging, end to end."""
import os
import unittest

from game_files import planet_record, write_game
from harness import (CLOSING_PROMPT, DEVICE_PROMPT, FILE_NAME_PROMPT, PAGE_PROMPT, REPORT_MENU_END,
                     SHOW_ALL, GameDirTestCase, Session, list_to_file, screen_text)

MENU = (b"\r\n"
        b"select output : \r\n"
        b"\r\n"
        b"1... complete     (159 chars/line  ) \r\n"
        b"2... alternative  (159 chars/line  ) \r\n"
        b"3... short        ( 79 chars/line  ) \r\n"
        b"4... economy      ( 79 chars/line  ) \r\n"
        b"5... minerals     ( 79 chars/line  ) \r\n"
        b"6... condensed    (132 chars/line  ) \r\n"
        b"7... analysis     ( 79 chars/line  ) \r\n"
        b"8... init printer ( $1b $4d $1b $0f) \r\n"
        b"0... exit")


class ReportMenuTest(GameDirTestCase):
    """A single player (no menu, no password) with `own` planets of its own
    and `scanned` planets of player 2."""

    own, scanned = 3, 2

    def setUp(self):
        super().setUp()
        planets = [planet_record(owner=1 if n <= self.own else 2, planetId=n, minedFuel=n)
                   for n in range(1, self.own + self.scanned + 1)]
        names = {n: "Planet %d" % n for n in range(1, self.own + self.scanned + 1)}
        write_game(self.dir, names, {1: {"planets": planets}})
        self.s = Session([self.dir])
        self.s.expect(REPORT_MENU_END)

    def leave(self):
        self.s.send("0")
        return self.s.wait_exit()



class MenuTest(ReportMenuTest):
    def test_menu_lines_and_ignored_keys(self):
        self.assertIn(MENU, screen_text(self.s.output))
        self.s.send("9x!\r\x1b[A")
        self.s.send("0")
        self.assertEqual(self.s.wait_exit(), 0)
        # The ignored keys drew nothing: the menu stands once on the screen.
        self.assertEqual(screen_text(self.s.output).count(REPORT_MENU_END.encode()), 1)

    def test_device_prompts(self):
        self.s.send("1")
        self.s.expect("Select output : (P)rinter or (F)ile :")
        self.s.send("s")  # the screen is not offered for the wide layouts
        self.s.send("F")
        self.s.expect(FILE_NAME_PROMPT)
        self.s.sendline(os.path.join(self.dir, "wide.txt"))
        self.s.expect(SHOW_ALL)
        self.s.send("Y")
        self.s.expect(REPORT_MENU_END)
        self.s.send("3")
        self.s.expect("Select output : (P)rinter, (F)ile or (S)creen ")
        self.s.send("S")
        self.s.expect("\r")
        self.s.expect(SHOW_ALL)
        self.s.send("y")
        self.s.expect(CLOSING_PROMPT)
        self.s.send("k")
        self.s.expect(REPORT_MENU_END)
        self.assertEqual(self.leave(), 0)
        self.assertTrue(os.path.exists(self.path("wide.txt")))

    def test_file_name_rules(self):
        # An empty name asks again; an existing file is overwritten.
        with open(self.path("old.txt"), "wb") as f:
            f.write(b"#" * 5000)
        self.s.send("3")
        self.s.expect(DEVICE_PROMPT)
        self.s.send("f")
        self.s.expect(FILE_NAME_PROMPT)
        self.s.sendline("")
        self.s.expect(FILE_NAME_PROMPT)
        self.s.sendline("old.txt")
        self.s.expect(SHOW_ALL)
        self.s.send("y")
        self.s.expect(REPORT_MENU_END)
        self.assertTrue(self.read_bytes("old.txt").startswith(b"turn :  42\r\n"))
        self.assertNotIn(b"#", self.read_bytes("old.txt"))
        # A name of 100 characters creates the file of its first 79.
        list_to_file(self.s, 5, "n" * 100)
        self.assertTrue(os.path.exists(self.path("n" * 79)))
        self.assertEqual(self.leave(), 0)

    def test_missing_directory_offers_another_try(self):
        self.s.send("4")
        self.s.expect(DEVICE_PROMPT)
        self.s.send("f")
        self.s.expect(FILE_NAME_PROMPT)
        self.s.sendline("missing/report.txt")
        self.s.expect("I/O error 2 !")
        self.s.expect("Try again ?")
        self.s.send("y")
        self.s.expect(FILE_NAME_PROMPT)
        self.s.sendline("missing/report.txt")
        self.s.expect("Try again ?")
        self.s.send("n")
        self.assertEqual(self.s.wait_exit(), 0)

    def test_filter_question_flow(self):
        self.s.send("3")
        self.s.expect(DEVICE_PROMPT)
        self.s.send("f")
        self.s.expect(FILE_NAME_PROMPT)
        self.s.sendline("filtered.txt")
        self.s.expect(SHOW_ALL)
        self.s.send("n")
        self.s.expect("0..no filter")
        self.s.send("1")
        self.s.expect("minimum amount :")
        self.s.sendline("two")
        self.s.sendline("2")
        self.s.expect("mined (m), in ground (g) or all (a) ?")
        self.s.send("a")
        self.s.expect(REPORT_MENU_END)
        self.assertEqual(self.leave(), 0)
        text = self.read_bytes("filtered.txt")
        # Planets 2..5 have at least 2 fuel: two own rows, two scanned rows.
        self.assertEqual(text.count(b"Planet"), 4)


class PagingTest(ReportMenuTest):
    own, scanned = 30, 30

    def start_screen_listing(self):
        self.s.send("3")
        self.s.expect(DEVICE_PROMPT)
        self.s.send("s")
        self.s.expect(SHOW_ALL)
        self.s.send("y")

    def test_pages_hold_21_rows_and_capital_q_turns(self):
        self.start_screen_listing()
        first_page = self.s.expect(PAGE_PROMPT)
        self.assertEqual(first_page.count(b"Planet"), 21)
        self.assertIn(b"Planet 21", first_page)
        self.s.send("Q")
        second_page = self.s.expect(PAGE_PROMPT)
        # 9 own rows, the caption, then scanned rows to the page's end.
        self.assertIn(b"Planet 22", second_page)
        self.assertIn(b"Scanned planets :", second_page)
        self.s.send("q")
        self.s.expect(CLOSING_PROMPT)
        self.s.send("k")
        self.s.expect(REPORT_MENU_END)
        self.assertEqual(self.leave(), 0)

    def test_q_in_own_section_ends_without_closing_prompt(self):
        self.start_screen_listing()
        self.s.expect(PAGE_PROMPT)
        self.s.send("q")
        after = self.s.expect(REPORT_MENU_END)
        self.assertNotIn(b"Scanned planets", after)
        self.assertNotIn(CLOSING_PROMPT.encode(), after)
        self.assertEqual(self.leave(), 0)


if __name__ == "__main__":
    unittest.main()
