"""Keys as terminals send them and text in the terminal's encoding: key
strings that begin other key strings, an arrow whose bytes arrive apart, C1
controls sent as UTF-8, typed characters of 8-bit locales, and game text
that never reaches the terminal as a control."""
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from harness import (DEVICE_PROMPT, PASSWORD_PROMPT, PLAYER_PROMPT, REPORT_MENU_END,
                     SHOW_ALL, SampleGameTestCase, Session, first_screen_page, list_to_file)

# A planet name (the 12 characters the short listing shows) that would leave
# mouse reporting and the keypad's application mode on, and the letters é
# and Ü of code page 437.
HOSTILE_NAME = b"\x1b[?1000h\x1b=\x82\x9a"


def make_locales(directory):
    """Locales the system may not have, made from its sources: the game's own
    code page 437, Latin-1 (0x80..0x9F are controls there) and Shift-JIS
    (0x81..0x9F lead characters of two bytes)."""
    made = {}
    for name, source, charmap in (("xx.IBM437", "C", "IBM437"), ("xx.ISO-8859-1", "C", "ISO-8859-1"),
                                  ("xx.SJIS", "ja_JP", "SHIFT_JIS")):
        subprocess.run(["localedef", "-c", "-i", source, "-f", charmap, os.path.join(directory, name)],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if os.path.isdir(os.path.join(directory, name)):
            made[charmap] = name
    return made


LOCALE_DIR = None
LOCALES = {}


def setUpModule():
    global LOCALE_DIR, LOCALES
    LOCALE_DIR = tempfile.mkdtemp(prefix="starledger-locales-")
    if shutil.which("localedef"):
        LOCALES = make_locales(LOCALE_DIR)


def tearDownModule():
    shutil.rmtree(LOCALE_DIR, ignore_errors=True)


def locale_env(charmap):
    if charmap not in LOCALES:
        raise unittest.SkipTest("localedef cannot make a %s locale here" % charmap)
    return {"LOCPATH": LOCALE_DIR, "LANG": LOCALES[charmap], "LC_ALL": LOCALES[charmap]}


class SessionTestCase(SampleGameTestCase):
    def start(self, env=None):
        s = Session([self.dir], env=env)
        s.child.delaybeforesend = None  # the pauses between bytes are the tests' own
        s.expect(PLAYER_PROMPT)
        return s

    def assert_player_1_after(self, s, keys, pause=0.3):
        """`keys` at the player menu choose nobody: "1" then opens player 1's
        report menu (player 10, whose key is A, has a password)."""
        for piece in keys if isinstance(keys, list) else [keys]:
            s.send(piece)
            time.sleep(0.01)  # a fifth of the wait for the rest of a key
        time.sleep(pause)
        s.send("1")
        s.expect(REPORT_MENU_END)
        self.assertNotIn(PASSWORD_PROMPT.encode(), s.output)
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)


class SplitKeyTest(SessionTestCase):
    def test_an_arrow_whose_bytes_arrive_apart_is_one_key(self):
        # ESC, a pause of 10 ms (well within the wait), then the rest of Up.
        for term in ("xterm-256color", "dumb"):
            with self.subTest(term=term):
                self.assert_player_1_after(self.start({"TERM": term}), [b"\x1b", b"[A"])

    def test_c1_controls_sent_as_utf8_introduce_keys(self):
        # CSI and SS3 as UTF-8, then A: Up, not player 10.
        for keys in (b"\xc2\x9bA", b"\xc2\x8fA", [b"\xc2", b"\x9bA"]):
            with self.subTest(keys=keys):
                self.assert_player_1_after(self.start(), keys)


class LongestKeyStringTest(SessionTestCase):
    """A terminal whose key strings begin others, as some entries have them
    (att4426's Shift-Tab is ESC O and its F1 ESC O P; att4418's Enter ESC [)."""

    ENTRY = (b"sl-prefix-keys|keys whose strings begin others,\n"
             b"\tam, cols#80, lines#24,\n"
             b"\tbold=\\E[1m, clear=\\E[H\\E[2J, dim=\\E[2m, sgr0=\\E[m,\n"
             b"\tkcbt=\\EO, kcud1=\\E[B, kcuu1=\\E[A, kent=\\E[, kf1=\\EOP, kf2=\\EOQ,\n")

    def setUp(self):
        super().setUp()
        self.terminfo = self.path("terminfo")
        source = self.path("entry.src")
        with open(source, "wb") as f:
            f.write(self.ENTRY)
        subprocess.run(["tic", "-x", "-o", self.terminfo, source], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = {"TERM": "sl-prefix-keys", "TERMINFO": self.terminfo}

    def test_f1_at_select_output_chooses_no_printer(self):
        s = self.start(self.env)
        s.send("1")
        s.expect(REPORT_MENU_END)
        s.send("3")
        s.expect(DEVICE_PROMPT)
        s.send("\x1bOP")  # F1: Shift-Tab and P would choose the printer
        time.sleep(0.3)
        s.send("s")
        s.expect(SHOW_ALL)
        self.assertNotIn(b"turned off", s.output)
        s.send("y")
        s.expect("press a key")
        s.send("q")
        s.expect(REPORT_MENU_END)
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)

    def test_arrows_are_not_enter_and_a_letter(self):
        self.assert_player_1_after(self.start(self.env), [b"\x1b[A", b"\x1b[B", b"\x1bOQ"])


class EightBitLocaleTest(SessionTestCase):
    """Typed characters of locales whose characters use bytes 0x80..0x9F."""

    def names(self):
        return set(os.listdir(os.fsencode(self.dir)))

    def test_file_names_are_the_bytes_typed(self):
        for charmap, typed in (("IBM437", b"r\x82port\x81.txt"), ("ISO-8859-1", b"r\xe9port\xfc.txt")):
            with self.subTest(charmap=charmap):
                s = self.start(locale_env(charmap))
                s.send("1")
                s.expect(REPORT_MENU_END)
                list_to_file(s, 3, typed)
                self.assertIn(b"Name:" + typed, s.output)
                s.send("00")
                self.assertEqual(s.wait_exit(), 0)
                self.assertIn(typed, self.names())

    def test_a_password_with_a_letter_of_code_page_437(self):
        # Player 2's password becomes "caf" and e acute (0x82 in the game's file).
        with open(self.path("gen2.dat"), "r+b") as f:
            f.seek(108)
            f.write(b"caf\x82" + bytes(6) + b" " * 10)
        for charmap, typed in (("IBM437", b"caf\x82"), ("ISO-8859-1", b"caf\xe9")):
            with self.subTest(charmap=charmap):
                s = self.start(locale_env(charmap))
                s.send("2")
                s.expect(PASSWORD_PROMPT)
                s.sendline(typed)
                s.expect(REPORT_MENU_END)
                self.assertNotIn(b"sorry", s.output)
                s.send("00")
                self.assertEqual(s.wait_exit(), 0)

    def test_shift_jis_characters_are_no_keys(self):
        # Two characters whose second bytes are A and B (players 10 and 11)
        # and one led by 0x9B, which is no CSI there.
        self.assert_player_1_after(self.start(locale_env("SHIFT_JIS")), b"\x83A\x83B\x9b\x9b")


class AsciiLocaleTest(SessionTestCase):
    """The C locale on a terminal that sends UTF-8: a character's bytes are
    one character of the typed line, kept as they came."""

    def test_file_names_keep_whole_characters(self):
        long_start = b"a" * 77
        for typed, name, echo in ((b"r\xc3\xa9\x7fx.txt", b"rx.txt", b"r\xc3\xa9\b \bx.txt"),
                                  (b"r\xc3\xa9.txt", b"r\xc3\xa9.txt", b"r\xc3\xa9.txt"),
                                  (b"\xe2\x82\xac\x08\xc3\xa9.txt", b"\xc3\xa9.txt", None),
                                  (long_start + b"\xc3\xa9bc", long_start + b"\xc3\xa9b", None)):
            with self.subTest(typed=typed):
                s = self.start({"LANG": "C", "LC_ALL": "C"})
                s.send("1")
                s.expect(REPORT_MENU_END)
                list_to_file(s, 3, typed)
                if echo is not None:
                    self.assertIn(b"Name:" + echo + b"\r", s.output)
                s.send("00")
                self.assertEqual(s.wait_exit(), 0)
                self.assertIn(name, set(os.listdir(os.fsencode(self.dir))))


class GameTextOnScreenTest(SessionTestCase):
    def setUp(self):
        super().setUp()
        with open(self.path("planet.nm"), "wb") as f:
            f.write(HOSTILE_NAME.ljust(20, b" ") * 500)

    def listing_on_screen(self, env):
        s = Session([self.dir], env=env)
        shown = first_screen_page(s)
        s.send("q")
        s.expect(REPORT_MENU_END)
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)
        return shown

    def test_no_byte_of_a_name_is_a_control(self):
        cases = [
            ("UTF-8", {}, "\u2190[?1000h\u2190=\u00e9\u00dc".encode("utf-8")),
            ("missing UTF-8 locale", {"LC_ALL": "", "LANG": "xx_NOWHERE.UTF-8"},
             "\u2190[?1000h\u2190=\u00e9\u00dc".encode("utf-8")),
            ("C", {"LC_ALL": "C", "LANG": "C"}, b"?[?1000h?=??"),
        ]
        for what, env, expected in cases:
            with self.subTest(what):
                shown = self.listing_on_screen(env)
                self.assertIn(expected, shown)
                self.assertNotIn(b"\x1b[?1000h", shown)
                self.assertNotIn(b"\x1b=", shown)

    def test_eight_bit_locales_convert_the_letters(self):
        for charmap, expected in (("IBM437", b"?[?1000h?=\x82\x9a"),
                                  ("ISO-8859-1", b"?[?1000h?=\xe9\xdc")):
            with self.subTest(charmap=charmap):
                shown = self.listing_on_screen(locale_env(charmap))
                self.assertIn(expected, shown)
                self.assertNotIn(b"\x1b[?1000h", shown)

    def test_report_files_keep_the_games_bytes(self):
        s = self.start()
        s.send("1")
        s.expect(REPORT_MENU_END)
        list_to_file(s, 3, "short.txt")
        s.send("00")
        self.assertEqual(s.wait_exit(), 0)
        self.assertIn(HOSTILE_NAME, self.read_bytes("short.txt"))


if __name__ == "__main__":
    unittest.main()
