"""The game-file guard holds whatever happens to names while the program runs:
the game directory renamed under it, replaced by a copy, a link to it
repointed, a second mount of its files, a symbolic link swapped between the
check and the open, and names that lead back to the program's own pipes. Each
such report name is a creation failure; no game file changes, no file is
made and nothing hangs."""
import errno
import os
import shutil
import subprocess
import unittest

from harness import (DEVICE_PROMPT, FILE_NAME_PROMPT, INIT_PRINTER_LINE, IO_PROBLEM,
                     PASSWORD_PROMPT, PLAYERS, STARLEDGER, SampleGameTestCase, Session, keep_only_player,
                     make_sample_game, session_env)
from link_swapper import LinkSwapper
from test_readonly_game import snapshot

# Longest a piped run may take; a program blocked in write() hits it.
RUN_TIMEOUT = 20


class GuardTestCase(SampleGameTestCase):
    def setUp(self):
        super().setUp()
        keep_only_player(self.dir, 1)  # no player menu
        with open(self.path("pdata1.dat"), "rb") as f:
            self.planets = f.read()

    def run_piped(self, keys, timeout=RUN_TIMEOUT):
        result = subprocess.run([STARLEDGER, self.dir], input=keys, stdout=subprocess.PIPE,
                                env=session_env(), cwd=self.dir, timeout=timeout)
        return result.returncode, result.stdout


class RenamedGameDirectoryTest(GuardTestCase):
    def test_game_file_is_refused_after_the_directory_was_renamed(self):
        s = Session([self.dir])
        s.expect(INIT_PRINTER_LINE)
        moved = self.dir + "-moved"
        os.rename(self.dir, moved)
        self.addCleanup(os.rename, moved, self.dir)
        s.send("7f")
        s.expect(FILE_NAME_PROMPT)
        s.sendline("pdata1.dat")
        s.expect(IO_PROBLEM)
        s.send(" ")
        s.expect(INIT_PRINTER_LINE)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        with open(os.path.join(moved, "pdata1.dat"), "rb") as f:
            self.assertEqual(f.read(), self.planets)


def refuse_each(session, names):
    """From the report menu: listing 3 to a file, each of `names` refused,
    then "n" at "Try again ?", which ends the program."""
    session.send("3")
    session.expect(DEVICE_PROMPT)
    session.send("f")
    for name in names:
        session.expect(FILE_NAME_PROMPT)
        session.sendline(name)
        session.expect(name + "\r\r\nI/O error 13 !\r\r\nTry again ?")
        session.send("y" if name != names[-1] else "n")
    return session.wait_exit()


class ReplacedGameTest(GuardTestCase):
    """The directories the program read from are no longer where their names
    lead: a game file's name in a directory that holds a game is refused all
    the same, and every byte stays."""

    def assert_refused_and_unchanged(self, session, names, directories):
        before = {d: snapshot(d) for d in directories}
        self.assertEqual(refuse_each(session, names), 0)
        for directory in directories:
            self.assertEqual(snapshot(directory), before[directory], directory)

    def test_a_game_directory_replaced_by_a_copy(self):
        s = Session([self.dir])
        s.expect(INIT_PRINTER_LINE)
        old = self.dir + "-old"
        os.rename(self.dir, old)
        self.addCleanup(shutil.rmtree, old, ignore_errors=True)
        shutil.copytree(old, self.dir, symlinks=True)
        copy = "../" + os.path.basename(self.dir) + "/gen1.dat"
        self.assert_refused_and_unchanged(s, [self.path("pdata1.dat"), copy], [old, self.dir])

    def test_a_link_to_the_game_repointed_to_the_next_turn(self):
        turns = self.path("turns")
        os.mkdir(turns)
        for turn in ("turn42", "turn43"):
            shutil.copytree(self.dir, os.path.join(turns, turn),
                            ignore=shutil.ignore_patterns("turns"))
        current = os.path.join(turns, "current")
        os.symlink("turn42", current)
        s = Session([current])
        s.expect(INIT_PRINTER_LINE)
        os.symlink("turn43", current + ".new")
        os.rename(current + ".new", current)  # as mv -T does
        self.assert_refused_and_unchanged(
            s, [os.path.join(current, "pdata1.dat"), os.path.join(current, "ship1.dat")],
            [os.path.join(turns, "turn42"), os.path.join(turns, "turn43")])


def bindfs_mount(source, mount):
    """Mounts `source` at `mount` through bindfs; why it cannot, or None."""
    if shutil.which("bindfs") is None or shutil.which("fusermount") is None:
        return "bindfs is not installed"
    if not os.path.exists("/dev/fuse"):
        return "no /dev/fuse"
    os.mkdir(mount)
    done = subprocess.run(["bindfs", "--no-allow-other", source, mount], stderr=subprocess.PIPE)
    if done.returncode != 0:
        return "bindfs cannot mount here: " + done.stderr.decode(errors="replace").strip()
    return None


class SecondMountTest(GuardTestCase):
    """Through a mirror of the game's directory (the same inode numbers on
    another device) a game file's name is refused."""

    def setUp(self):
        super().setUp()
        self.mirror = self.dir + "-mirror"
        why = bindfs_mount(self.dir, self.mirror)
        if why:
            shutil.rmtree(self.mirror, ignore_errors=True)
            self.skipTest(why)
        self.addCleanup(os.rmdir, self.mirror)
        self.addCleanup(subprocess.run, ["fusermount", "-u", "-z", self.mirror])
        self.before = snapshot(self.dir)

    def test_a_listing_to_the_mirror(self):
        s = Session([self.dir])
        s.expect(INIT_PRINTER_LINE)
        self.assertEqual(refuse_each(s, [os.path.join(self.mirror, "pdata1.dat"),
                                         os.path.join(self.mirror, "gen2.dat")]), 0)
        self.assertEqual(snapshot(self.dir), self.before)

    def test_an_unattended_report_to_the_mirror(self):
        name = os.path.join(self.mirror, "gen2.dat")
        done = subprocess.run([STARLEDGER, "--player", "1", "--report", "7", "--output", name,
                               self.dir], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, env=session_env(), timeout=RUN_TIMEOUT)
        self.assertEqual(done.returncode, 73)
        self.assertEqual(done.stderr, b"starledger: %s: that is the game's gen2.dat; reports "
                                      b"never overwrite game files\n" % name.encode())
        self.assertEqual(snapshot(self.dir), self.before)


class RefusedNameMakesNoFileTest(SampleGameTestCase):
    """A game of player 2 alone: the names of player 3's planets and of a link
    to player 5's are refused, and neither file is made, so no player appears
    that the game does not have."""

    def test_no_player_appears(self):
        for n in PLAYERS:
            for prefix in ("pdata", "ship", "bdata", "gen"):
                name = self.path("%s%d.dat" % (prefix, n))
                if n != 2 and os.path.exists(name):
                    os.remove(name)
        os.symlink("pdata5.dat", self.path("notes.txt"))
        s = Session([self.dir])
        s.expect(PASSWORD_PROMPT)
        s.sendline("star2")
        s.expect(INIT_PRINTER_LINE)
        self.assertEqual(refuse_each(s, ["pdata3.dat", "notes.txt"]), 0)
        self.assertFalse(os.path.lexists(self.path("pdata3.dat")))
        self.assertFalse(os.path.lexists(self.path("pdata5.dat")))
        done = subprocess.run([STARLEDGER, "--report", "7", "--output", self.path("r.txt"),
                               self.dir], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, env=session_env(STARLEDGER_PASSWORD="star2"),
                              timeout=RUN_TIMEOUT)
        self.assertEqual((done.returncode, done.stderr), (0, b""))


class SwappedLinkTest(GuardTestCase):
    REPORTS = 500
    SWAP_SECONDS = 60  # the swapping ends with the run, or after this at most

    def test_a_link_swapped_to_a_game_file_never_replaces_it(self):
        # rep.txt leads now to harmless.txt, now to pdata1.dat, each swap one
        # rename(2), while the analysis page is written to rep.txt again and again.
        with open(self.path("harmless.txt"), "wb"):
            pass
        swapper = LinkSwapper(self.path("rep.txt"), ("harmless.txt", "pdata1.dat"),
                              self.SWAP_SECONDS)
        with swapper:
            # A failed creation shows "i/o problem !" and asks for no key
            # when the keys are piped: the same keys either way.
            status, output = self.run_piped(b"7frep.txt\n" * self.REPORTS + b"0",
                                            timeout=self.SWAP_SECONDS)
        self.assertEqual(status, 0)
        with open(self.path("pdata1.dat"), "rb") as f:
            self.assertEqual(f.read(), self.planets)
        # Both sides of the swap were met.
        refused = output.count(IO_PROBLEM.encode())
        self.assertGreater(refused, 0)
        self.assertLess(refused, self.REPORTS)


@unittest.skipUnless(os.path.isdir("/proc/self/fd"), "needs /proc/self/fd")
class OwnDescriptorTest(GuardTestCase):
    def test_a_name_of_the_programs_own_pipe_is_refused(self):
        # Listing 1 is longer than a pipe holds, so a write there would wait
        # for the program itself. 3 and 4 are the signal wake pipe's ends, 0 the
        # piped keys.
        for fd in (0, 3, 4):
            with self.subTest(fd=fd):
                name = b"/proc/self/fd/%d" % fd
                status, output = self.run_piped(b"1f" + name + b"\nn")
                self.assertEqual(status, 0)
                self.assertIn(b"Name:%s\r\nI/O error %d !\r\nTry again ?" % (name, errno.EACCES),
                              output)


if __name__ == "__main__":
    unittest.main()
