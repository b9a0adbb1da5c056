"""The game directory is never changed: one session over every report of every
player, with the game directory and its files made read-only, leaves every
file as it was and creates nothing in it. Reports go by absolute names to a
directory of their own.

Tests may run as root, whom permission bits do not stop, so the test compares
what is there: names, sizes, contents and modification times before and
after."""
import hashlib
import os
import shutil
import stat
import tempfile
import unittest

from harness import (CLOSING_PROMPT, DEVICE_PROMPT, FILE_NAME_PROMPT, INIT_PRINTER_LINE, PAGE_PROMPT,
                     PASSWORD_PROMPT, PLAYER_PROMPT, SAMPLE_PASSWORDS, SAMPLE_PLAYERS, SHOW_ALL,
                     GameDirTestCase, Session, make_sample_game, player_key)


def snapshot(directory):
    """Every entry of `directory`: its kind, mode, size, mtime and checksum;
    and the directory's own mode and mtime."""
    entries = {}
    for name in sorted(os.listdir(directory)):
        path = os.path.join(directory, name)
        info = os.lstat(path)
        digest = None
        if stat.S_ISREG(info.st_mode):
            with open(path, "rb") as f:
                digest = hashlib.sha256(f.read()).hexdigest()
        entries[name] = (stat.S_IFMT(info.st_mode), stat.S_IMODE(info.st_mode), info.st_size,
                         info.st_mtime_ns, digest)
    own = os.stat(directory)
    return {"entries": entries, "mode": stat.S_IMODE(own.st_mode), "mtime": own.st_mtime_ns}


class ReadOnlyGameTest(GameDirTestCase):
    def setUp(self):
        super().setUp()
        self.game = self.path("game")
        # The analysis keeps 30 characters of a file name: a short absolute path.
        self.out = tempfile.mkdtemp(prefix="sl-", dir="/tmp")
        self.addCleanup(shutil.rmtree, self.out, ignore_errors=True)
        make_sample_game(self.game)
        for name in os.listdir(self.game):
            os.chmod(os.path.join(self.game, name), 0o444)
        os.chmod(self.game, 0o555)
        # Let the cleanup remove it again.
        self.addCleanup(os.chmod, self.game, 0o755)

    def report_to_file(self, s, key, name):
        s.send(key)
        s.expect(DEVICE_PROMPT)
        s.send("f")
        s.expect(FILE_NAME_PROMPT)
        s.sendline(name)
        if key != "7":
            s.expect(SHOW_ALL)
            s.send("y")
        s.expect(INIT_PRINTER_LINE)

    def listing_on_screen(self, s):
        s.send("3")
        s.expect(DEVICE_PROMPT)
        s.send("s")
        s.expect(SHOW_ALL)
        s.send("y")
        s.expect(PAGE_PROMPT)
        s.send("q")
        # A "q" among the scanned planets still shows the closing prompt.
        if s.child.expect_exact([INIT_PRINTER_LINE.encode(), CLOSING_PROMPT.encode()]) == 1:
            s.send(" ")
            s.expect(INIT_PRINTER_LINE)

    def test_session_over_all_reports_and_players_changes_nothing(self):
        before = snapshot(self.game)
        expected_reports = []
        s = Session([self.game], cwd=self.out, timeout=20)
        for player in SAMPLE_PLAYERS:
            s.expect(PLAYER_PROMPT)
            s.send(player_key(player))
            if player in SAMPLE_PASSWORDS:
                s.expect(PASSWORD_PROMPT)
                s.sendline(SAMPLE_PASSWORDS[player])
            s.expect(INIT_PRINTER_LINE)
            for key in "1234567":
                name = os.path.join(self.out, "p%d-%s.txt" % (player, key))
                self.report_to_file(s, key, name)
                expected_reports.append(os.path.basename(name))
            self.listing_on_screen(s)
            s.send("0")
        s.expect(PLAYER_PROMPT)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)

        self.assertEqual(snapshot(self.game), before)
        self.assertEqual(sorted(os.listdir(self.out)), sorted(expected_reports))
        for name in expected_reports:
            self.assertGreater(os.path.getsize(os.path.join(self.out, name)), 0, name)


if __name__ == "__main__":
    unittest.main()
