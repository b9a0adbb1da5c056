"""The game-file guard holds whatever happens to names while the program runs:
the game directory renamed under it, a symbolic link swapped between the check
and the open, and names that lead back to the program's own pipes. Each such
report name is a creation failure; no game file changes and nothing hangs."""
import errno
import os
import subprocess
import unittest

from harness import (FILE_NAME_PROMPT, INIT_PRINTER_LINE, IO_PROBLEM, STARLEDGER,
                     SampleGameTestCase, Session, keep_only_player, session_env)
from link_swapper import LinkSwapper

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
