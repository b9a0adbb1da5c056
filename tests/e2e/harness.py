"""Drives the built starledger in a pseudo-terminal for the end-to-end tests.

The program, the sample-game maker and the goldens' printer come from the
environment (CTest sets STARLEDGER, SAMPLE_GAME_MAKER and PRINT_GOLDEN). Every
test works in a temporary directory of its own.

Every run records its turns in a scratch history of the test process
(HISTORY_SCRATCH, named by STARLEDGER_HISTORY), never in the user's.
"""
import atexit
import functools
import os
import shutil
import subprocess
import tempfile
import unittest

import pexpect
import pyte

STARLEDGER = os.environ.get("STARLEDGER", os.path.abspath("../../build/starledger"))
SAMPLE_GAME_MAKER = os.environ.get(
    "SAMPLE_GAME_MAKER", os.path.abspath("../../build/starledger-sample-game"))
PRINT_GOLDEN = os.environ.get("PRINT_GOLDEN", os.path.abspath("../../build/print_golden"))

HISTORY_SCRATCH = tempfile.mkdtemp(prefix="starledger-history-")
atexit.register(shutil.rmtree, HISTORY_SCRATCH, ignore_errors=True)
os.environ["STARLEDGER_HISTORY"] = HISTORY_SCRATCH

PLAYERS = range(1, 12)  # the game's players, 1..11
# The players the sample game has files for, and their passwords (player 1
# has none).
SAMPLE_PLAYERS = (1, 2, 3, 4, 6, 9, 10)
SAMPLE_PASSWORDS = {n: "star%d" % n for n in range(2, 12)}

# The program's texts the tests wait for.
PLAYER_MENU = "Data files found :"  # the player menu's first line
PLAYER_PROMPT = "Please select race (0..9,a,b) :"  # and its last
PASSWORD_PROMPT = "Please enter the password :"
REPORT_MENU_END = "0... exit"  # the report menu's last line
INIT_PRINTER_LINE = "8... init printer ( $1b $4d $1b $0f) "
DEVICE_PROMPT = "Select output : "  # how the listing's and the analysis's questions begin
ANALYSIS_PROMPT = "Select output : (P)rinter, (F)ile or (S)creen :"
FILE_NAME_PROMPT = "Name:"
SHOW_ALL = "Show all planets (y/n) ?"
PAGE_PROMPT = "             ... press a key ( q for quit)"
CLOSING_PROMPT = "             ... press a key\r"  # the CR tells it from the page prompt
IO_PROBLEM = "i/o problem !"
FATAL_EIO = "Runtime error: I/O error 5"
FATAL_ENOSPC = "Runtime error: I/O error 28 (No space left on device)"


def player_key(player):
    """The player menu's key of `player` (1..11)."""
    return "0123456789AB"[player]


def screen_text(output):
    """Console output as written: the terminal adds a CR to each LF."""
    return output.replace(b"\r\r\n", b"\r\n")


@functools.lru_cache(maxsize=None)
def golden(name):
    """The expected bytes `name` of tests/goldens.h (hand-derived from the
    layouts; the one copy, which the unit tests use too)."""
    return subprocess.run([PRINT_GOLDEN, name], check=True, stdout=subprocess.PIPE).stdout


def make_sample_game(directory, *options):
    """Writes the sample game into `directory` (created when missing)."""
    subprocess.run([SAMPLE_GAME_MAKER, "--force", directory, *options], check=True,
                   stdout=subprocess.DEVNULL)


@functools.lru_cache(maxsize=None)
def maker_turns(count):
    """The maker's sequence of `count` turns (folders turn-1 ... turn-COUNT),
    written once per test run and removed at its end."""
    folder = tempfile.mkdtemp(prefix="starledger-turns-")
    atexit.register(shutil.rmtree, folder, ignore_errors=True)
    subprocess.run([SAMPLE_GAME_MAKER, "--turns", str(count), folder], check=True)
    return folder


def keep_only_player(directory, player):
    """Removes every other player's planet file: `player` alone, with no
    player menu."""
    for n in PLAYERS:
        name = os.path.join(directory, "pdata%d.dat" % n)
        if n != player and os.path.exists(name):
            os.remove(name)


def session_env(**extra):
    """The environment of a test run: a UTF-8 xterm, and no printer but the
    printing tests' own print service, which they name in `extra`."""
    env = dict(os.environ)
    env.update(TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8",
               CUPS_SERVER="/nonexistent/starledger-tests-have-no-printer")
    env.pop("PRINTER", None)
    env.pop("LPDEST", None)
    env.update(extra)
    return env


class Session:
    """One run of starledger (or of `program`, an installed copy) in an 80 x 25
    pseudo-terminal."""

    def __init__(self, args=(), cwd=None, rows=25, cols=80, env=None, timeout=10,
                 program=None):
        full_env = session_env(**(env or {}))
        self.child = pexpect.spawn(program or STARLEDGER, list(args), cwd=cwd, env=full_env,
                                   dimensions=(rows, cols), timeout=timeout,
                                   encoding=None)
        self.rows, self.cols = rows, cols
        self.output = b""

    def expect(self, text):
        """Waits for `text` (str or bytes) in the output."""
        pattern = text.encode() if isinstance(text, str) else text
        self.child.expect_exact(pattern)
        self.output += self.child.before + self.child.after
        return self.child.before

    def screen(self, quiet=0.5):
        """The lines the terminal shows once the program has written nothing
        for `quiet` seconds, rendered by a terminal emulator (trailing blanks
        dropped). What arrived stays for the next expect."""
        pending = self.child.buffer
        while True:
            try:
                pending += self.child.read_nonblocking(65536, timeout=quiet)
            except (pexpect.TIMEOUT, pexpect.EOF):
                break
        self.child.buffer = pending
        terminal = pyte.Screen(self.cols, self.rows)
        pyte.ByteStream(terminal).feed(self.output + pending)
        return [line.rstrip() for line in terminal.display]

    def send(self, keys):
        self.child.send(keys)

    def sendline(self, text):
        """Types `text` (str, sent as UTF-8, or bytes) and Enter."""
        self.child.send(text + ("\r" if isinstance(text, str) else b"\r"))

    def wait_exit(self):
        """Waits for the program to end; returns its exit status."""
        self.child.expect(pexpect.EOF)
        self.output += self.child.before
        self.child.close()
        if self.child.signalstatus is not None:
            return -self.child.signalstatus
        return self.child.exitstatus


def list_to_file(session, layout, name):
    """From the report menu: listing `layout` of all planets to the file
    `name`, back to the report menu."""
    session.send(str(layout))
    session.expect(DEVICE_PROMPT)
    session.send("f")
    session.expect(FILE_NAME_PROMPT)
    session.sendline(name)
    session.expect(SHOW_ALL)
    session.send("y")
    session.expect(REPORT_MENU_END)


def first_screen_page(session):
    """From the player menu: player 1's short listing of all planets on the
    screen; what it writes up to its first page prompt."""
    session.expect(PLAYER_PROMPT)
    session.send("1")
    session.expect(REPORT_MENU_END)
    session.send("3")
    session.expect(DEVICE_PROMPT)
    session.send("s")
    session.expect(SHOW_ALL)
    session.send("y")
    return session.expect("press a key")


class GameDirTestCase(unittest.TestCase):
    """A test with a fresh temporary directory `self.dir`."""

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="starledger-test-")
        self.addCleanup(shutil.rmtree, self.dir, ignore_errors=True)

    def path(self, *parts):
        return os.path.join(self.dir, *parts)

    def read_bytes(self, *parts):
        with open(self.path(*parts), "rb") as f:
            return f.read()


class SampleGameTestCase(GameDirTestCase):
    """A test with the sample game in `self.dir`."""

    def setUp(self):
        super().setUp()
        make_sample_game(self.dir)
