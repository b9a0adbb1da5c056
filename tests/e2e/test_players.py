"""The player menu, the single-player path and the password gate, end to end."""
import os
import unittest

from harness import (PASSWORD_PROMPT, PLAYER_MENU, PLAYER_PROMPT, PLAYERS, REPORT_MENU_END,
                     SAMPLE_PASSWORDS, GameDirTestCase, Session, make_sample_game, player_key,
                     screen_text)

BOLD = b"\x1b[1m"
ARROW_UP = "\x1b[A"


class PlayerMenuTest(GameDirTestCase):
    def setUp(self):
        super().setUp()
        make_sample_game(self.dir)

    def keep_players(self, *players):
        """Removes the pdata files of every other player."""
        for n in PLAYERS:
            name = self.path("pdata%d.dat" % n)
            if n not in players and os.path.exists(name):
                os.remove(name)

    def rename_player(self, old, new):
        for prefix in ("pdata", "ship", "bdata", "gen"):
            os.rename(self.path("%s%d.dat" % (prefix, old)), self.path("%s%d.dat" % (prefix, new)))

    def choose_and_leave(self, s, key, password):
        """Chooses a player with `key`, gives the password, leaves both menus."""
        s.send(key)
        s.expect(PASSWORD_PROMPT)
        s.sendline(password)
        s.expect(REPORT_MENU_END)
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)

    def line_prefix(self, output, player):
        """The bytes on the menu line of `player` before its text."""
        text = ("%2s ... player%d" % (player_key(player), player)).encode()
        at = output.index(text)
        return output[output.rindex(b"\n", 0, at) + 1:at]

    def test_menu_highlights_present_players_and_ignores_other_keys(self):
        self.keep_players(3, 10)
        s = Session([self.dir])
        s.expect(PLAYER_PROMPT)
        menu = screen_text(s.output)
        self.assertIn(PLAYER_MENU.encode(), menu)
        for n in PLAYERS:
            self.assertEqual(BOLD in self.line_prefix(menu, n), n in (3, 10), "player %d" % n)
        self.assertIn(b" 0 ... exit\r\n\r\n", menu)
        # Keys of absent players, letters, Enter and an arrow key choose nothing.
        s.send("5Cx\r" + ARROW_UP + "\x1b[B")
        s.send("a")
        s.expect(PASSWORD_PROMPT)
        s.sendline(SAMPLE_PASSWORDS[10])
        s.expect(REPORT_MENU_END)
        s.send("0")
        s.expect(PLAYER_PROMPT)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)

    def test_leaving_ends_the_prompt_line(self):
        s = Session([self.dir])
        s.expect(PLAYER_PROMPT)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        # The shell's next prompt starts on a line of its own.
        self.assertTrue(screen_text(s.output).endswith(PLAYER_PROMPT.encode() + b"\r\n"),
                        s.output[-60:])

    def test_capital_a_chooses_player_10_too(self):
        self.keep_players(3, 10)
        s = Session([self.dir])
        s.expect(PLAYER_PROMPT)
        self.choose_and_leave(s, "A", SAMPLE_PASSWORDS[10])

    def test_player_11_is_found_and_chosen_with_b(self):
        self.keep_players(3, 10)
        self.rename_player(10, 11)
        s = Session([self.dir])
        s.expect(PLAYER_PROMPT)
        menu = screen_text(s.output)
        for n in PLAYERS:
            self.assertEqual(BOLD in self.line_prefix(menu, n), n in (3, 11), "player %d" % n)
        self.choose_and_leave(s, "b", SAMPLE_PASSWORDS[10])

    def test_single_player_runs_once_without_a_menu(self):
        self.keep_players(9)
        self.rename_player(9, 7)
        s = Session([self.dir])
        s.expect(PASSWORD_PROMPT)
        self.assertNotIn(PLAYER_MENU.encode(), s.output)
        s.sendline(SAMPLE_PASSWORDS[9])
        s.expect(REPORT_MENU_END)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)

    def test_single_player_with_wrong_password_ends_with_status_1(self):
        self.keep_players(9)
        s = Session([self.dir])
        s.expect(PASSWORD_PROMPT)
        s.sendline("guess")
        s.expect("sorry, wrong password or missing data file.")
        s.send("k")
        self.assertEqual(s.wait_exit(), 1)

    def test_missing_ship_file_shows_the_menu_again(self):
        self.keep_players(3, 10)
        os.remove(self.path("ship3.dat"))
        s = Session([self.dir])
        s.expect(PLAYER_PROMPT)
        s.send("3")
        s.expect("\r\nsorry, data files not found")
        s.send("k")
        s.expect(PLAYER_PROMPT)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)

    def test_wrong_password_shows_the_menu_again_and_is_never_readable(self):
        self.keep_players(3, 10)
        s = Session([self.dir])
        s.expect(PLAYER_PROMPT)
        s.send("3")
        s.expect(PASSWORD_PROMPT)
        s.sendline("Secret99")
        s.expect("\r\nsorry, wrong password or missing data file.")
        s.send("k")
        s.expect(PLAYER_PROMPT)
        s.send("3")
        s.expect(PASSWORD_PROMPT)
        s.sendline(SAMPLE_PASSWORDS[3])
        s.expect(REPORT_MENU_END)
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)
        self.assertNotIn(b"Secret99", s.output)
        self.assertNotIn(SAMPLE_PASSWORDS[3].encode(), s.output)
        self.assertNotIn(b"********", s.output)

    def test_player_without_password_is_not_asked(self):
        self.keep_players(1, 3)
        s = Session([self.dir])
        s.expect(PLAYER_PROMPT)
        s.send("1")
        s.expect(REPORT_MENU_END)
        self.assertNotIn(b"password", s.output)
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)

    def test_directory_named_like_a_player_file_does_not_count(self):
        self.keep_players(3, 10)
        os.mkdir(self.path("pdata4.dat"))
        s = Session([self.dir])
        s.expect(PLAYER_PROMPT)
        self.assertNotIn(BOLD, self.line_prefix(s.output, 4))
        s.send("4")
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        self.assertNotIn(b"password", s.output)

    def test_no_player_files_at_all(self):
        self.keep_players()
        s = Session([self.dir])
        s.expect("sorry, no player data files found")
        self.assertEqual(s.wait_exit(), 1)


if __name__ == "__main__":
    unittest.main()
