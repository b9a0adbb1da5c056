"""Runs the Windows programs under Wine for the end-to-end checks.

CTest names the programs in the environment: STARLEDGER_EXE and
SAMPLE_GAME_MAKER_EXE (the Windows build), STARLEDGER and SAMPLE_GAME_MAKER
(the Linux build they are compared with), WINE_RUN (scripts/wine-run) and
WINEPREFIX, the one Wine prefix of the run. The end-to-end harness of the
Linux build (tests/e2e) is shared.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import harness  # noqa: E402
import pexpect  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, "..", ".."))
STARLEDGER_EXE = os.environ.get(
    "STARLEDGER_EXE", os.path.join(SOURCE, "build-windows", "starledger.exe"))
SAMPLE_GAME_MAKER_EXE = os.environ.get(
    "SAMPLE_GAME_MAKER_EXE", os.path.join(SOURCE, "build-windows", "starledger-sample-game.exe"))
WINE_RUN = os.environ.get("WINE_RUN", os.path.join(SOURCE, "scripts", "wine-run"))
WINEPREFIX = os.environ.get("WINEPREFIX", os.path.join(SOURCE, "build-windows", "wineprefix"))

# A Wine program's first start in a fresh prefix waits for the prefix.
TIMEOUT = 120


def wine_command(program, *args):
    return [WINE_RUN, "--prefix", WINEPREFIX, program, *args]


def windows_env(env):
    """`env` for a Windows program: the scratch history under its Windows name."""
    return {"STARLEDGER_HISTORY": windows_path(harness.HISTORY_SCRATCH), **(env or {})}


def run_exe(program, args, cwd, keys=b"", env=None):
    """Runs `program` under Wine with `keys` on a pipe as standard input;
    returns (exit status, standard output and error)."""
    done = subprocess.run(wine_command(program, *args), cwd=cwd, input=keys,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          env=harness.session_env(**windows_env(env)), timeout=TIMEOUT)
    return done.returncode, done.stdout


def make_sample_game_exe(directory):
    """Writes the sample game into `directory` with the Windows maker."""
    status, output = run_exe(SAMPLE_GAME_MAKER_EXE, ["--force", directory], cwd=HERE)
    if status != 0:
        raise RuntimeError("starledger-sample-game.exe failed (%d): %r" % (status, output))


class WineSession(harness.Session):
    """A Session whose end is the program's exit: Wine's own processes may
    keep the terminal open after the program has gone."""

    def wait_exit(self, seconds=60):
        deadline = time.monotonic() + seconds
        while self.child.isalive():
            if time.monotonic() > deadline:
                raise AssertionError("the program did not end within %d s" % seconds)
            self.drain(0.1)
        # What Wine's console draws last (the cursor shown again) follows the
        # program's end: read until the terminal closes or is quiet a while.
        self.drain(1.0)
        return self.child.exitstatus

    def drain(self, quiet):
        """Reads the output until none arrives for `quiet` seconds."""
        try:
            while True:
                self.output += self.child.read_nonblocking(65536, timeout=quiet)
        except (pexpect.TIMEOUT, pexpect.EOF):
            pass


def console(program, *args, cwd=None, rows=25, cols=80, env=None, timeout=60):
    """`program` under Wine in a pseudo-terminal of `rows` x `cols`: Wine's
    console reads the terminal and draws on it."""
    return WineSession(["--prefix", WINEPREFIX, program, *args], cwd=cwd, rows=rows,
                       cols=cols, env=windows_env(env), timeout=timeout, program=WINE_RUN)


def session(args=(), cwd=None, rows=25, cols=80, env=None, timeout=60, own_console=False):
    """starledger.exe on Wine's console, started from Wine's cmd as from a
    console the player opened; with `own_console` alone on its console, as
    Explorer or a shortcut starts it (Wine's console on a terminal then
    counts the program alone, as Windows counts one in a window of its own)."""
    command = (STARLEDGER_EXE,) if own_console else ("cmd", "/c", STARLEDGER_EXE)
    return console(*command, *args, cwd=cwd, rows=rows, cols=cols, env=env, timeout=timeout)


def windows_path(path):
    """The Windows name of a Unix path (Wine's drive Z: is the root)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")
