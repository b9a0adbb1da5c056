"""Startup end to end: where the files are read from, the two startup
messages, and the game directory argument."""
import os
import resource
import shutil
import subprocess
import unittest

import pexpect

from harness import (PLAYER_MENU, PLAYER_PROMPT, REPORT_MENU_END, STARLEDGER, GameDirTestCase,
                     Session, make_sample_game, screen_text, session_env)

SPEC_FILES = ("hullspec.dat", "beamspec.dat", "torpspec.dat", "engspec.dat", "truehull.dat")
SPEC_MESSAGE = "hullspec.dat, beamspec.dat, torpspec.dat or engspec.dat not found !!!"
NAMES_MESSAGE = "planet.nm not found in ."


class StartupTest(GameDirTestCase):
    def setUp(self):
        super().setUp()
        self.game = self.path("game")
        self.start = self.path("start")
        make_sample_game(self.game)
        os.mkdir(self.start)

    def move_spec_files(self, source, target, files=SPEC_FILES):
        for name in files:
            os.rename(os.path.join(source, name), os.path.join(target, name))

    def remove(self, directory, *names):
        for name in names:
            os.remove(os.path.join(directory, name))

    def cut_file(self, directory, name, size):
        path = os.path.join(directory, name)
        with open(path, "rb") as f:
            data = f.read()
        with open(path, "wb") as f:
            f.write(data[:size])

    def reaches_player_menu(self, args, cwd):
        """Starts the program, waits for the player menu and leaves it."""
        s = Session(args, cwd=cwd)
        s.expect(PLAYER_MENU)
        s.expect(PLAYER_PROMPT)
        s.send("0")
        return s.wait_exit()

    def ends_with_message(self, args, cwd, message):
        """Starts the program and returns (exit status, all output)."""
        s = Session(args, cwd=cwd)
        s.expect(message)
        status = s.wait_exit()
        return status, s.output

    # --- where each file is read from ---

    def test_everything_in_the_game_directory(self):
        self.assertEqual(self.reaches_player_menu([self.game], cwd=self.start), 0)

    def test_no_argument_or_an_empty_one_started_inside_the_game_directory(self):
        for args in ([], [""]):
            with self.subTest(args=args):
                self.assertEqual(self.reaches_player_menu(args, cwd=self.game), 0)

    def test_start_directory_with_a_path_longer_than_80_characters(self):
        deep = os.path.join(self.dir, *(["d" * 30] * 4), "game")
        shutil.copytree(self.game, deep)
        self.assertGreater(len(deep), 100)
        # Started inside it without an argument: it is game and start directory.
        self.assertEqual(self.reaches_player_menu([], cwd=deep), 0)

    def test_relative_game_directory(self):
        self.assertEqual(self.reaches_player_menu(["game"], cwd=self.dir), 0)

    def test_spec_files_only_in_the_start_directory(self):
        # planet.nm and the player files stay in the game directory; the start
        # directory has none, so reaching the menu shows they came from there.
        self.move_spec_files(self.game, self.start)
        self.assertEqual(self.reaches_player_menu([self.game], cwd=self.start), 0)

    def test_incomplete_spec_files_in_the_game_directory_are_all_taken_from_the_start(self):
        shutil.copy(os.path.join(self.game, "hullspec.dat"), self.start)
        self.move_spec_files(self.game, self.start,
                             ("beamspec.dat", "torpspec.dat", "engspec.dat", "truehull.dat"))
        self.assertEqual(self.reaches_player_menu([self.game], cwd=self.start), 0)

    def test_planet_names_come_from_the_game_directory_even_with_specs_from_the_start(self):
        self.move_spec_files(self.game, self.start)
        os.rename(os.path.join(self.game, "planet.nm"), os.path.join(self.start, "planet.nm"))
        status, output = self.ends_with_message([self.game], self.start, NAMES_MESSAGE)
        self.assertEqual(status, 1)
        self.assertNotIn(PLAYER_MENU.encode(), output)

    def test_game_directory_that_cannot_be_entered_takes_everything_from_the_start(self):
        with open(self.path("plain-file"), "wb") as f:
            f.write(b"not a directory\n")
        cases = {
            "missing directory": os.path.join(self.dir, "no-such-game"),
            "a regular file": self.path("plain-file"),
            "the masking word": "zephyr",
        }
        for what, argument in cases.items():
            with self.subTest(what):
                self.assertEqual(self.reaches_player_menu([argument], cwd=self.game), 0)

    def test_game_directory_that_cannot_be_entered_with_a_start_lacking_planet_names(self):
        # Everything comes from the start directory, planet.nm too.
        self.move_spec_files(self.game, self.start)
        status, output = self.ends_with_message(["zephyr"], self.start, NAMES_MESSAGE)
        self.assertEqual(status, 1)
        self.assertNotIn(PLAYER_MENU.encode(), output)

    # --- the specification message ---

    def test_spec_message_when_a_file_is_missing_or_short_in_both_places(self):
        sizes = {"hullspec.dat": 104 * 60, "beamspec.dat": 9 * 36, "torpspec.dat": 10 * 38 - 1,
                 "engspec.dat": 8 * 66, "truehull.dat": 439}
        for name in SPEC_FILES:
            for how in ("missing", "short"):
                with self.subTest(file=name, how=how):
                    game = self.path("case-%s-%s" % (name, how))
                    make_sample_game(game)
                    if how == "missing":
                        self.remove(game, name)
                    else:
                        self.cut_file(game, name, sizes[name])
                    status, output = self.ends_with_message([game], self.start, SPEC_MESSAGE)
                    self.assertEqual(status, 1)
                    self.assertNotIn(PLAYER_MENU.encode(), output)
                    self.assertNotIn(NAMES_MESSAGE.encode(), output)

    def test_spec_message_when_the_start_directory_is_incomplete_too(self):
        self.move_spec_files(self.game, self.start)
        self.remove(self.start, "truehull.dat")
        status, _ = self.ends_with_message([self.game], self.start, SPEC_MESSAGE)
        self.assertEqual(status, 1)

    def test_spec_message_when_the_game_directory_cannot_be_entered(self):
        status, _ = self.ends_with_message([self.path("no-such-game")], self.start, SPEC_MESSAGE)
        self.assertEqual(status, 1)

    # --- the planet names message ---

    def test_names_message_when_planet_names_are_missing_or_short(self):
        for how in ("missing", "short"):
            with self.subTest(how):
                game = self.path("names-" + how)
                make_sample_game(game)
                if how == "missing":
                    self.remove(game, "planet.nm")
                else:
                    self.cut_file(game, "planet.nm", 9999)
                status, output = self.ends_with_message([game], self.start, NAMES_MESSAGE)
                self.assertEqual(status, 1)
                self.assertNotIn(PLAYER_MENU.encode(), output)
                self.assertNotIn(SPEC_MESSAGE.encode(), output)

    # --- the first argument ---

    def test_a_long_game_directory_is_kept_whole(self):
        # A game at a 98-character path, beside an empty directory named by its
        # first 80 characters: the whole argument is the game directory.
        base = self.path("g")
        path = base + "x" * (98 - len(base))
        self.assertEqual(len(path), 98)
        make_sample_game(path)
        os.mkdir(path[:80])
        self.assertEqual(self.reaches_player_menu([path], cwd=self.start), 0)
        # Nothing is read from the directory of the first 80 characters.
        make_sample_game(path[:80])
        os.remove(os.path.join(path, "planet.nm"))
        status, _ = self.ends_with_message([path], self.start, NAMES_MESSAGE)
        self.assertEqual(status, 1)

    def test_a_second_game_directory_is_a_usage_error_naming_it(self):
        second = self.path("no-such-game")
        done = subprocess.run([STARLEDGER, self.game, second], cwd=self.start, env=session_env(),
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=10)
        self.assertEqual((done.returncode, done.stdout, done.stderr),
                         (64, b"", b"starledger: one game directory only: %s is a second one\n"
                          % second.encode()))

    def test_no_descriptor_left_is_an_io_error_not_missing_files(self):
        # Five descriptors: the terminal's three and the signal wake-up pipe's
        # two; the first game file finds none left.
        child = pexpect.spawn(STARLEDGER, [self.game], cwd=self.start, env=session_env(),
                              dimensions=(25, 80), timeout=10,
                              preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_NOFILE, (5, 5)))
        child.expect(pexpect.EOF)
        child.close()
        self.assertIn(b"Runtime error: I/O error 24 (Too many open files)\r\n",
                      screen_text(child.before))
        self.assertNotIn(SPEC_MESSAGE.encode(), child.before)
        self.assertEqual(child.exitstatus, 24)

    # --- the end ---

    def test_start_directory_removed_while_running(self):
        # The final change back cannot be made; the user's 0 still ends the
        # program as an orderly end.
        s = Session([self.game], cwd=self.start)
        s.expect(PLAYER_PROMPT)
        os.rmdir(self.start)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        self.assertNotIn(b"Runtime error", s.output)


class SinglePlayerStartupTest(GameDirTestCase):
    def test_one_player_goes_straight_to_the_report_menu(self):
        make_sample_game(self.dir)
        for n in (2, 3, 4, 6, 9, 10):
            os.remove(self.path("pdata%d.dat" % n))
        s = Session([self.dir], cwd="/")
        s.expect("select output : ")
        s.expect(REPORT_MENU_END)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        self.assertNotIn(PLAYER_MENU.encode(), s.output)


if __name__ == "__main__":
    unittest.main()
