"""Names that are no regular files: a FIFO in place of a game file, and a FIFO
given as a report name, with and without a process that reads it. None of
them may leave the program waiting."""
import errno
import fcntl
import os
import select
import subprocess
import threading
import time
import unittest

from harness import IO_PROBLEM, STARLEDGER, SampleGameTestCase, make_sample_game, session_env

# Longest any of these runs may take; a program blocked in open() hits it.
RUN_TIMEOUT = 10
F_SETPIPE_SZ = getattr(fcntl, "F_SETPIPE_SZ", 1031)


class SpecialFileTestCase(SampleGameTestCase):
    def run_piped(self, keys, game=None, cwd=None):
        """Runs the program on `game` (the sample game) with `keys` as its
        input; returns (exit status, output)."""
        result = subprocess.run([STARLEDGER, game or self.dir], input=keys,
                                stdout=subprocess.PIPE, env=session_env(), cwd=cwd or self.dir,
                                timeout=RUN_TIMEOUT)
        return result.returncode, result.stdout


class FifoGameFileTest(SpecialFileTestCase):
    """A FIFO in place of a game file fails that load exactly as a missing
    file does: the same output, the same exit status."""

    # Player 1 (no password), a key for "sorry, data files not found", 0 to end.
    KEYS = b"1" + b" " + b"0"

    def outcome(self, name, replace):
        game = self.path("%s-%s" % (name, "fifo" if replace else "missing"))
        make_sample_game(game)
        os.remove(os.path.join(game, name))
        if replace:
            os.mkfifo(os.path.join(game, name))
        # Started where no game files lie, so nothing is found elsewhere.
        start = self.path("start")
        os.makedirs(start, exist_ok=True)
        return self.run_piped(self.KEYS, game=game, cwd=start)

    def test_fifo_fails_the_load_as_a_missing_file(self):
        for name in ("hullspec.dat", "truehull.dat", "planet.nm",
                     "pdata1.dat", "ship1.dat", "bdata1.dat", "gen1.dat"):
            with self.subTest(name):
                missing = self.outcome(name, replace=False)
                fifo = self.outcome(name, replace=True)
                self.assertEqual(fifo, missing)


class FifoReportNameTest(SpecialFileTestCase):
    def setUp(self):
        super().setUp()
        os.mkfifo(self.path("pipe"))

    def test_without_a_reader_creation_fails(self):
        # (what, keys up to the name, what follows the name, the rest of the keys)
        cases = [
            ("listing", b"13f", b"I/O error %d !\r\nTry again ?" % errno.ENXIO, b"n"),
            ("analysis page", b"17f", IO_PROBLEM.encode(), b"00"),
        ]
        for what, keys, shown, rest in cases:
            with self.subTest(what):
                status, output = self.run_piped(keys + b"pipe\n" + rest)
                self.assertEqual(status, 0)
                self.assertIn(b"Name:pipe\r\n", output)
                self.assertIn(shown, output.split(b"Name:pipe\r\n")[-1])

    def test_with_a_reader_the_listing_arrives_as_in_a_file(self):
        # The reader is there before the program opens the name, and its pipe
        # holds less than the listing, so the program must wait for it to drain.
        fd = os.open(self.path("pipe"), os.O_RDONLY | os.O_NONBLOCK)
        self.addCleanup(os.close, fd)
        fcntl.fcntl(fd, F_SETPIPE_SZ, 4096)
        received = bytearray()

        def read_slowly():
            waiting = select.poll()
            waiting.register(fd, select.POLLIN)
            time.sleep(0.3)  # the program fills the pipe meanwhile
            while True:
                waiting.poll()
                try:
                    chunk = os.read(fd, 65536)
                except BlockingIOError:
                    continue
                if not chunk:
                    return
                received.extend(chunk)

        reader = threading.Thread(target=read_slowly, daemon=True)
        reader.start()
        status, output = self.run_piped(b"1" + b"3fpipe\ny" + b"3ffile.txt\ny" + b"00")
        reader.join(RUN_TIMEOUT)
        self.assertEqual(status, 0)
        self.assertNotIn(b"I/O error", output)
        expected = self.read_bytes("file.txt")
        self.assertGreater(len(expected), 4096)
        self.assertEqual(bytes(received), expected)

if __name__ == "__main__":
    unittest.main()
