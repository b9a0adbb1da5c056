"""The turn history end to end, on the maker's sequence of turns: each turn a
player is let in to is recorded once, byte for byte, in private folders; the
same turn with other bytes replaces it; a run killed at any step, two runs at
once, a full or a read-only history never leave a broken turn nor touch the
earlier ones; a failure never changes a report or a screen byte."""
import hashlib
import os
import shutil
import stat
import subprocess
import time
import unittest

from harness import STARLEDGER, GameDirTestCase, maker_turns, session_env

RUN_TIMEOUT = 20
PLAYER_FILES = ("pdata%d.dat", "ship%d.dat", "bdata%d.dat", "gen%d.dat")
SETTLED_SECONDS = 2  # how old a file's last change must be to trust its fingerprint
TURNS = 4  # of the maker's sequence, enough for a replace and a kill test


# What a turn folder holds beside the game's files.
RECORD_FILES = ("SHA256SUMS", "FINGERPRINTS")


def turn_files(player):
    return [name % player for name in PLAYER_FILES]


class Sequence:
    """The maker's sequence of turns, written once for all tests."""

    @staticmethod
    def turn(number):
        return os.path.join(maker_turns(TURNS), "turn-%d" % number)


def can_mount():
    """Whether this user may mount in a mount namespace of its own."""
    if not shutil.which("unshare"):
        return False
    probe = subprocess.run(["unshare", "-m", "sh", "-c", "mount -t tmpfs none /mnt"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return probe.returncode == 0


class HistoryTestCase(GameDirTestCase):
    """A game folder `game/` the host writes each turn into, and a history
    `history/` beside it."""

    def setUp(self):
        super().setUp()
        self.game = self.path("game")
        self.history = self.path("history")
        os.mkdir(self.game)

    def play_turn(self, number):
        """The host's result of turn `number`: every file of the game folder
        replaced."""
        source = Sequence.turn(number)
        for name in os.listdir(source):
            shutil.copyfile(os.path.join(source, name), os.path.join(self.game, name))

    def env(self, **extra):
        return dict({"STARLEDGER_HISTORY": self.history}, **extra)

    def run_program(self, args, env=None, keys=None, umask=None, prefix=()):
        """Runs starledger with `args`; returns (status, stdout, stderr)."""
        full_env = session_env(**(env if env is not None else self.env()))
        for name, value in list(full_env.items()):
            if value is None:
                del full_env[name]
        done = subprocess.run([*prefix, STARLEDGER, *args], cwd=self.dir, env=full_env,
                              input=keys.encode() if keys is not None else b"",
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=RUN_TIMEOUT,
                              preexec_fn=(lambda: os.umask(umask)) if umask is not None else None)
        return done.returncode, done.stdout, done.stderr

    def report(self, player=1, env=None, output="analysis.txt", extra=(), prefix=()):
        """The analysis page of `player` made unattended; (status, stderr)."""
        args = ["--player", str(player), "--report", "7", "--output", self.path(output), *extra]
        if player != 1:
            with open(os.open(self.path("password"), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), "w") as f:
                f.write("star%d\n" % player)
            args += ["--password-file", self.path("password")]
        status, out, err = self.run_program([*args, self.game], env=env, prefix=prefix)
        self.assertEqual(out, b"")
        return status, err

    def menus(self, keys, env=None, extra=()):
        """A session at the menus with `keys` on a pipe; (status, console bytes)."""
        status, out, err = self.run_program([*extra, self.game], env=env, keys=keys)
        return status, out + err

    def player_folders(self):
        """{player folder: path} of every game in the history."""
        found = {}
        if not os.path.isdir(self.history):
            return found
        for game in sorted(os.listdir(self.history)):
            folder = os.path.join(self.history, game)
            if os.path.isdir(folder):
                for player in sorted(os.listdir(folder)):
                    if player.startswith("player-"):
                        found[(game, player)] = os.path.join(folder, player)
        return found

    def recorded(self, player):
        """{turn: {file name: bytes}} recorded for `player` (one game)."""
        folders = [p for (_, name), p in self.player_folders().items() if name == "player-%d" % player]
        self.assertLessEqual(len(folders), 1, folders)
        turns = {}
        for folder in folders:
            for name in os.listdir(folder):
                if name.startswith("turn-"):
                    turns[int(name[5:])] = self.turn_bytes(os.path.join(folder, name))
        return turns

    def turn_bytes(self, folder):
        files = {}
        for name in os.listdir(folder):
            with open(os.path.join(folder, name), "rb") as f:
                files[name] = f.read()
        return files

    def game_bytes(self, player):
        files = {}
        for name in turn_files(player):
            with open(os.path.join(self.game, name), "rb") as f:
                files[name] = f.read()
        return files

    def assert_whole(self, files, player):
        """`files` (a turn folder's) are the four files and their digests,
        and the fingerprints of the game's files that vouch for those digests
        when the files were settled at a run."""
        names = sorted(turn_files(player) + ["SHA256SUMS"])
        if "FINGERPRINTS" in files:
            names = sorted(names + ["FINGERPRINTS"])
            prints = files["FINGERPRINTS"].decode().splitlines(keepends=True)
            self.assertEqual([line.split(" ")[0] for line in prints[:4]], turn_files(player))
            self.assertEqual("".join(prints[4:]), files["SHA256SUMS"].decode())
        self.assertEqual(sorted(files), names)
        lines = ["%s  %s\n" % (hashlib.sha256(files[n]).hexdigest(), n) for n in turn_files(player)]
        self.assertEqual(files["SHA256SUMS"].decode(), "".join(lines))

    def assert_recorded_as_played(self, player, turns):
        """The history holds exactly `turns` ({turn: the game's files then})."""
        recorded = self.recorded(player)
        self.assertEqual(sorted(recorded), sorted(turns))
        for turn, files in turns.items():
            self.assert_whole(recorded[turn], player)
            kept = {n: b for n, b in recorded[turn].items() if n not in RECORD_FILES}
            self.assertEqual(kept, files, "turn %d" % turn)

    def leftovers(self):
        """The work in progress left anywhere in the history."""
        found = []
        for top, folders, files in os.walk(self.history):
            found += [os.path.join(top, n) for n in folders + files if n.startswith(".")]
        return found


class RecordingTest(HistoryTestCase):

    def test_each_turn_is_recorded_once_at_the_menus_and_nothing_is_shown(self):
        played = {}
        for turn in (1, 2, 3):
            self.play_turn(turn)
            # Player 1 (no password) from the player menu, and back out.
            with_history = self.menus("100")
            without = self.menus("100", env={"STARLEDGER_HISTORY": "off"})
            self.assertEqual(with_history, without)
            self.assertEqual(with_history[0], 0)
            played[turn] = self.game_bytes(1)
        self.assert_recorded_as_played(1, played)
        self.assertEqual(self.recorded(2), {})  # never chosen

    def test_a_turn_seen_again_is_not_written_again(self):
        self.play_turn(1)
        self.assertEqual(self.report(), (0, b""))
        [folder] = self.player_folders().values()
        turn = os.path.join(folder, "turn-1")
        before = {n: os.stat(os.path.join(turn, n)) for n in os.listdir(turn)}
        for _ in range(2):
            self.assertEqual(self.report(), (0, b""))
            self.assertEqual(self.menus("100")[0], 0)
        # Runs more than the settling time after the turn may add its
        # fingerprints; what was there stays untouched.
        after = {n: os.stat(os.path.join(turn, n)) for n in before}
        self.assertEqual({n: (s.st_ino, s.st_mtime_ns) for n, s in before.items()},
                         {n: (s.st_ino, s.st_mtime_ns) for n, s in after.items()})

    def game_file_opens(self):
        """How often an unattended run opens each of player 1's files."""
        trace = self.path("opens.trace")
        self.assertEqual(self.report(prefix=("strace", "-f", "-qq", "-e", "trace=open,openat", "-o", trace)),
                         (0, b""))
        opened = []
        with open(trace) as f:
            for line in f:
                if "open" in line and '"' in line:
                    path = line.split('"')[1]
                    if not path.startswith(self.history):
                        opened.append(os.path.basename(path))
        return {name: opened.count(name) for name in turn_files(1)}

    def settle(self):
        """Past the time within which a file's fingerprint is not trusted."""
        time.sleep(SETTLED_SECONDS + 0.2)

    @unittest.skipUnless(shutil.which("strace"), "needs strace")
    def test_settled_files_are_known_kept_by_their_fingerprints_alone(self):
        self.play_turn(1)
        self.assertEqual(self.report(), (0, b""))  # recorded
        self.settle()
        # Found kept by the digests: the files are read again to be hashed,
        # and their fingerprints kept.
        by_digests = self.game_file_opens()
        # Since then the fingerprints tell: only the report's own reads.
        by_fingerprints = self.game_file_opens()
        self.assertEqual({name: by_digests[name] - by_fingerprints[name] for name in turn_files(1)},
                         {name: 1 for name in turn_files(1)})
        self.assert_recorded_as_played(1, {1: self.game_bytes(1)})

    def test_a_rewrite_that_keeps_size_and_modification_time_is_caught(self):
        self.play_turn(1)
        self.settle()
        self.assertEqual(self.report(), (0, b""))  # recorded with fingerprints
        self.assertIn("FINGERPRINTS", self.recorded(1)[1])
        # The host's rerun, the same size, the modification time set back:
        # only the change time tells.
        pdata = os.path.join(self.game, "pdata1.dat")
        before = os.stat(pdata)
        with open(pdata, "r+b") as f:
            f.seek(-1, os.SEEK_END)
            last = f.read(1)
            f.seek(-1, os.SEEK_END)
            f.write(bytes([last[0] ^ 0xFF]))
        os.utime(pdata, ns=(before.st_atime_ns, before.st_mtime_ns))
        after = os.stat(pdata)
        self.assertEqual((after.st_size, after.st_mtime_ns, after.st_ino),
                         (before.st_size, before.st_mtime_ns, before.st_ino))
        self.settle()  # the change itself settled, so only the comparison catches it
        self.assertEqual(self.report(), (0, b""))
        self.assert_recorded_as_played(1, {1: self.game_bytes(1)})

    def test_a_copy_with_the_times_kept_is_caught(self):
        self.play_turn(1)
        self.settle()
        self.assertEqual(self.report(), (0, b""))
        # The rerun's file put in place as cp -a would: other bytes of the
        # same size, every time of the file it replaces.
        pdata = os.path.join(self.game, "pdata1.dat")
        before = os.stat(pdata)
        with open(pdata, "rb") as f:
            data = bytearray(f.read())
        data[-1] ^= 0xFF
        copy = os.path.join(self.game, "pdata1.new")
        with open(copy, "wb") as f:
            f.write(data)
        os.utime(copy, ns=(before.st_atime_ns, before.st_mtime_ns))
        os.rename(copy, pdata)
        self.settle()
        self.assertEqual(self.report(), (0, b""))
        self.assert_recorded_as_played(1, {1: self.game_bytes(1)})

    def test_the_same_turn_with_other_bytes_replaces_the_kept_one(self):
        self.play_turn(1)
        self.report()
        self.play_turn(2)
        self.report()
        first = self.game_bytes(1)
        # The host ran turn 2 again: the same turn number, other planets.
        self.play_turn(3)
        shutil.copyfile(os.path.join(Sequence.turn(2), "gen1.dat"), os.path.join(self.game, "gen1.dat"))
        self.assertEqual(self.report(), (0, b""))
        again = self.game_bytes(1)
        self.assertNotEqual(first, again)
        recorded = self.recorded(1)
        self.assertEqual(sorted(recorded), [1, 2])
        self.assertEqual({n: b for n, b in recorded[2].items() if n not in RECORD_FILES}, again)
        self.assertEqual(self.leftovers(), [])

    def test_only_a_player_the_gate_lets_in_is_recorded(self):
        self.play_turn(1)
        with open(os.open(self.path("password"), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), "w") as f:
            f.write("wrong\n")
        status, _, err = self.run_program(["--player", "2", "--password-file", self.path("password"),
                                           "--report", "7", "--output", self.path("a.txt"), self.game])
        self.assertNotEqual(status, 0)
        self.assertNotIn(b"history", err)
        # At the menus: player 2 with a wrong password, then player 1.
        self.assertEqual(self.menus("2wrong\n x100")[0], 0)
        self.assertEqual(self.recorded(2), {})
        self.assertEqual(sorted(self.recorded(1)), [1])
        # The right password records player 2 too.
        self.assertEqual(self.report(player=2), (0, b""))
        self.assert_recorded_as_played(2, {1: self.game_bytes(2)})

    def test_folders_and_files_are_the_owners_alone_whatever_the_umask(self):
        self.play_turn(1)
        for umask in (0o022, 0o000):
            shutil.rmtree(self.history, ignore_errors=True)
            status, _, err = self.run_program(
                ["--player", "1", "--report", "7", "--output", self.path("a.txt"), self.game], umask=umask)
            self.assertEqual((status, err), (0, b""))
            for top, folders, files in os.walk(self.history):
                self.assertEqual(stat.S_IMODE(os.stat(top).st_mode), 0o700, top)
                for name in files:
                    self.assertEqual(stat.S_IMODE(os.stat(os.path.join(top, name)).st_mode), 0o600, name)

    def test_the_history_may_be_turned_off_or_moved(self):
        self.play_turn(1)
        home = self.path("home")
        os.mkdir(home)
        cases = [
            ("--no-history", {"HOME": home, "STARLEDGER_HISTORY": None}, ["--no-history"], None),
            ("off", {"HOME": home, "STARLEDGER_HISTORY": "off"}, [], None),
            ("the data folder", {"HOME": home, "STARLEDGER_HISTORY": None, "XDG_DATA_HOME": None}, [],
             os.path.join(home, ".local", "share", "starledger", "history")),
            ("XDG_DATA_HOME", {"HOME": home, "STARLEDGER_HISTORY": None, "XDG_DATA_HOME": self.path("xdg")},
             [], self.path("xdg", "starledger", "history")),
            ("a relative XDG_DATA_HOME is ignored", {"HOME": home, "STARLEDGER_HISTORY": None,
                                                     "XDG_DATA_HOME": "xdg"}, [],
             os.path.join(home, ".local", "share", "starledger", "history")),
            ("relative to where the program starts", {"HOME": home, "STARLEDGER_HISTORY": "kept"}, [],
             self.path("kept")),
        ]
        for what, env, options, where in cases:
            with self.subTest(what):
                for leftover in (home, self.path("xdg"), self.path("kept")):
                    shutil.rmtree(leftover, ignore_errors=True)
                os.mkdir(home)
                self.assertEqual(self.report(env=env, extra=options), (0, b""))
                self.assertEqual(self.menus("100", env=env, extra=options)[0], 0)
                made = [os.path.join(top, n) for top, _, files in os.walk(home) for n in files]
                made += [p for p in (self.path("xdg"), self.path("kept")) if os.path.exists(p)]
                if where is None:
                    self.assertEqual(made, [])
                else:
                    self.assertTrue(os.path.isdir(where), made)
                    [game] = os.listdir(where)
                    self.assertEqual(os.listdir(os.path.join(where, game, "player-1")), ["turn-1"])

    def test_a_game_name_keeps_one_history_when_the_game_moves(self):
        self.play_turn(1)
        self.report(extra=["--game-name", "campaign"])
        moved = self.path("moved")
        os.rename(self.game, moved)
        self.game = moved
        self.play_turn(2)
        self.report(extra=["--game-name", "campaign"])
        self.play_turn(3)
        self.report()  # by its folder: another game
        games = sorted(os.listdir(self.history))
        self.assertEqual(len(games), 2)
        named = [g for g in games if g.startswith("campaign-")]
        self.assertEqual(len(named), 1)
        self.assertEqual(sorted(os.listdir(os.path.join(self.history, named[0], "player-1"))),
                         ["turn-1", "turn-2"])
        with open(os.path.join(self.history, named[0], "game.txt")) as f:
            self.assertEqual(f.read(), "name campaign\n")


class FailureTest(HistoryTestCase):
    """A history that cannot be written: the reports and the screens are
    those of a run without history; an unattended run says so in one line."""

    def assert_fails_quietly(self, env, expected_in_warning=""):
        reference, _ = self.report(env={"STARLEDGER_HISTORY": "off"}, output="reference.txt")
        self.assertEqual(reference, 0)
        status, err = self.report(env=env)
        self.assertEqual(status, 0)
        self.assertEqual(self.read_bytes("analysis.txt"), self.read_bytes("reference.txt"))
        lines = err.decode().splitlines()
        self.assertEqual(len(lines), 1, err)
        self.assertTrue(lines[0].startswith("starledger: history: warning: "), lines[0])
        self.assertIn(expected_in_warning, lines[0])
        self.assertEqual(self.menus("100", env=env), self.menus("100", env={"STARLEDGER_HISTORY": "off"}))

    def test_a_file_where_the_history_belongs(self):
        self.play_turn(1)
        with open(self.history, "w") as f:
            f.write("in the way")
        self.assert_fails_quietly(self.env(), "turn 1 not recorded")

    def test_the_history_is_never_inside_the_game_folder(self):
        self.play_turn(1)
        before = sorted(os.listdir(self.game))
        os.symlink(self.game, self.path("link"))
        for history in (os.path.join(self.game, "history"), self.path("link", "deeper")):
            with self.subTest(history):
                self.assert_fails_quietly({"STARLEDGER_HISTORY": history}, "inside the game's folder")
                self.assertEqual(sorted(os.listdir(self.game)), before)

    def test_without_a_usable_home_nothing_is_recorded_and_the_menus_say_nothing(self):
        self.play_turn(1)
        no_home = {"HOME": None, "XDG_DATA_HOME": None, "STARLEDGER_HISTORY": None}
        self.assert_fails_quietly(no_home, "STARLEDGER_HISTORY")
        # A home that cannot be written: a file stands where .local would go.
        home = self.path("home")
        os.mkdir(home)
        with open(os.path.join(home, ".local"), "w") as f:
            f.write("in the way")
        self.assert_fails_quietly({"HOME": home, "XDG_DATA_HOME": None, "STARLEDGER_HISTORY": None},
                                  "turn 1 not recorded")

    @unittest.skipUnless(can_mount(), "needs a mount namespace of its own (unshare -m)")
    def test_a_full_history_keeps_the_earlier_turns(self):
        self.check_in_namespace(
            # Turn 1 goes in; then the disk is filled up to a few bytes.
            "mount -t tmpfs -o size=256k tmpfs \"$H\"", "dd if=/dev/zero of=\"$H/filler\" bs=1k 2>/dev/null || true",
            "No space left on device")

    @unittest.skipUnless(can_mount(), "needs a mount namespace of its own (unshare -m)")
    def test_a_read_only_history_keeps_the_earlier_turns(self):
        self.check_in_namespace("mount -t tmpfs -o size=1m tmpfs \"$H\"",
                                "mount -o remount,ro \"$H\"", "Read-only file system")

    def check_in_namespace(self, prepare, spoil, error):
        """Records turn 1 into a history prepared by `prepare` (shell, $H is
        the history), spoils it with `spoil`, runs turn 2 (unattended and at
        the menus) and its rerun with other bytes; the history is copied out
        before the namespace goes."""
        os.mkdir(self.history)
        self.play_turn(1)
        first = self.game_bytes(1)
        script = self.path("steps.sh")
        out = self.path("out")
        os.mkdir(out)
        program = "%s --player 1 --report 7 --output %s/$1.txt %s 2>%s/$1.err" % (
            STARLEDGER, out, self.game, out)
        with open(script, "w") as f:
            f.write("""set -e
H=%(history)s
run() { %(program)s; echo $? > %(out)s/$1.status; }
%(prepare)s
run first
%(spoil)s
cp %(turn2)s/* %(game)s/
run second
cp %(turn3)s/pdata1.dat %(game)s/
run again
echo 100 | %(starledger)s %(game)s > %(out)s/menus.screen 2>&1 || true
rm -f "$H/filler"
mkdir %(out)s/history && cp -a "$H"/. %(out)s/history/
""" % dict(history=self.history, program=program, out=out, prepare=prepare, spoil=spoil,
           turn2=Sequence.turn(2), turn3=Sequence.turn(3), game=self.game, starledger=STARLEDGER))
        done = subprocess.run(["unshare", "-m", "sh", script], env=session_env(**self.env()),
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
        self.assertEqual(done.returncode, 0, done.stdout)
        for run in ("first", "second", "again"):
            with open(os.path.join(out, run + ".status")) as f:
                self.assertEqual(f.read().strip(), "0", run)
        with open(os.path.join(out, "first.err"), "rb") as f:
            self.assertEqual(f.read(), b"")
        for run in ("second", "again"):
            with open(os.path.join(out, run + ".err")) as f:
                lines = f.read().splitlines()
            self.assertEqual(len(lines), 1, lines)
            self.assertTrue(lines[0].startswith("starledger: history: warning: turn 2 not recorded: "), lines)
            self.assertIn(error, lines[0])
        # The reports are whole; the menus went on as ever.
        self.assertEqual(self.read_bytes("out", "second.txt")[:0], b"")
        self.assertIn(b"Turn      :      2", self.read_bytes("out", "second.txt"))
        self.assertNotIn(b"history", self.read_bytes("out", "menus.screen"))
        self.history = os.path.join(out, "history")
        self.assert_recorded_as_played(1, {1: first})
        self.assertEqual(self.leftovers(), [])


class KilledRunTest(HistoryTestCase):
    """strace stops the program with SIGKILL at each of its calls that
    change the disk (strace counts each kind of call on its own: the n-th
    mkdir, the n-th write, ...), while it records a new turn and while it
    replaces one."""

    CALLS = ("mkdir", "openat", "write", "fsync", "renameat2", "rename", "unlink", "rmdir")

    def run_killed_at(self, call, nth):
        """The unattended run killed at its `nth` `call`; True when it was."""
        status, _, _ = self.run_program(
            ["--player", "1", "--report", "7", "--output", self.path("a.txt"), self.game],
            prefix=["strace", "-o", "/dev/null", "-e", "trace=" + call,
                    "-e", "inject=%s:signal=KILL:when=%d" % (call, nth)])
        return status != 0

    def check_each_step(self, earlier, expected_now):
        """Kills a recording at every step: the earlier turns stay whole, the
        turn being recorded is there whole (as before or as now) or not at
        all; the next run puts it in place."""
        snapshot = self.path("snapshot")
        shutil.copytree(self.history, snapshot)
        kills = 0
        for call in self.CALLS:
            for nth in range(1, 200):
                if not self.run_killed_at(call, nth):
                    break
                kills += 1
                where = "killed at %s %d" % (call, nth)
                recorded = self.recorded(1)
                for turn in earlier:
                    self.assertIn(turn, recorded, where)
                for turn, files in recorded.items():
                    self.assert_whole(files, 1)
                self.assertEqual(self.report(), (0, b""), where)
                self.assert_recorded_as_played(1, expected_now)
                # A turn moved aside is tidied; a half-written new one is
                # hidden, and goes once it is old.
                self.assertEqual([p for p in self.leftovers() if ".old-" in p], [], where)
                shutil.rmtree(self.history)
                shutil.copytree(snapshot, self.history)
        self.assertGreater(kills, 20)

    @unittest.skipUnless(shutil.which("strace"), "needs strace")
    def test_a_new_turn_killed_at_every_step(self):
        self.play_turn(1)
        self.report()
        turn1 = self.game_bytes(1)
        self.play_turn(2)
        self.check_each_step({1: turn1}, {1: turn1, 2: self.game_bytes(1)})

    @unittest.skipUnless(shutil.which("strace"), "needs strace")
    def test_a_replaced_turn_killed_at_every_step(self):
        self.play_turn(1)
        self.report()
        turn1 = self.game_bytes(1)
        self.play_turn(2)
        self.report()
        # The host ran turn 2 again.
        shutil.copyfile(os.path.join(Sequence.turn(3), "pdata1.dat"), os.path.join(self.game, "pdata1.dat"))
        self.check_each_step({1: turn1, 2: None}, {1: turn1, 2: self.game_bytes(1)})


class ConcurrentRunsTest(HistoryTestCase):

    def test_runs_at_once_never_leave_a_broken_turn(self):
        # Two copies of turn 2 with other bytes, recorded as one game by name:
        # runs at once record and replace the same turn against each other.
        self.play_turn(2)
        other = self.path("other")
        shutil.copytree(self.game, other)
        shutil.copyfile(os.path.join(Sequence.turn(3), "pdata1.dat"), os.path.join(other, "pdata1.dat"))
        env = session_env(**self.env())
        children = []
        for i in range(16):
            game = self.game if i % 2 == 0 else other
            output = self.path("a%d.txt" % i)
            children.append(subprocess.Popen(
                [STARLEDGER, "--game-name", "one", "--player", "1", "--report", "7", "--output", output,
                 game], cwd=self.dir, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                stderr=subprocess.PIPE))
        for child in children:
            out, err = child.communicate(timeout=RUN_TIMEOUT)
            self.assertEqual((child.returncode, out), (0, b""))
            # Outrun every time by the others, a run may give up with a warning.
            self.assertIn(err.count(b"\n"), (0, 1), err)
            if err:
                self.assertIn(b"history: warning: turn 2 not recorded", err)
        recorded = self.recorded(1)
        self.assertEqual(sorted(recorded), [2])
        self.assert_whole(recorded[2], 1)
        self.assertEqual([p for p in self.leftovers() if ".old-" in p], [])
        versions = []
        for folder in (self.game, other):
            with open(os.path.join(folder, "pdata1.dat"), "rb") as f:
                versions.append(f.read())
        self.assertIn(recorded[2]["pdata1.dat"], versions)


class ListingTest(HistoryTestCase):

    def test_the_history_lists_games_players_and_turns(self):
        for turn in (1, 2, 4):
            self.play_turn(turn)
            self.report()
        self.report(player=2)
        real = os.path.realpath(self.game)
        status, out, err = self.run_program(["--history"])
        self.assertEqual((status, err), (0, b""))
        [folder] = os.listdir(self.history)
        self.assertEqual(out.decode(), (
            "Turn history in %s\n"
            "\n"
            "%s\n"
            "  folder %s\n"
            "  player 1   turns 1, 2, 4 (3 turns)\n"
            "  player 2   turns 4 (1 turn)\n") % (self.history, real, folder))
        # One game by its folder, by the name of its folder in the history.
        for game in (self.game, folder):
            self.assertEqual(self.run_program(["--history", game]), (0, out, b""))

    def test_a_named_game_is_listed_by_its_name(self):
        self.play_turn(1)
        self.report()
        self.report(extra=["--game-name", "campaign"])
        status, everything, _ = self.run_program(["--history"])
        self.assertEqual(status, 0)
        self.assertIn(b'the game named "campaign"', everything)
        for args in (["--history", "campaign"], ["--history", "--game-name", "campaign"]):
            with self.subTest(args):
                status, out, err = self.run_program(args)
                self.assertEqual((status, err), (0, b""))
                self.assertIn(b'\nthe game named "campaign"\n  folder campaign-', out)
                self.assertNotIn(os.path.realpath(self.game).encode() + b"\n", out)

    def test_a_game_that_is_not_recorded(self):
        self.play_turn(1)
        self.report()
        status, out, err = self.run_program(["--history", self.path("elsewhere")])
        self.assertEqual((status, out), (66, b""))
        self.assertEqual(err.decode(), "starledger: %s: no game of that folder or name is recorded in %s\n" % (
            self.path("elsewhere"), self.history))

    def test_an_empty_history_and_none(self):
        self.assertEqual(self.run_program(["--history"]),
                         (0, ("Turn history in %s\n\nNo turns are recorded there.\n" % self.history).encode(), b""))
        self.assertEqual(self.run_program(["--history"], env={"STARLEDGER_HISTORY": "off"}),
                         (0, b"No history is kept: STARLEDGER_HISTORY is off.\n", b""))
        status, out, err = self.run_program(["--history", "--report", "7"])
        self.assertEqual((status, out), (64, b""))
        self.assertIn(b"--history", err)


if __name__ == "__main__":
    unittest.main()
