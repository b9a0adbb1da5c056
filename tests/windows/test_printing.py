"""Printing from starledger.exe through Wine's print spooler, which hands
each RAW job to the private print service, and the printer that is off:
the same prompts and exit status as the Linux build."""
import subprocess

from harness import STARLEDGER, GameDirTestCase, keep_only_player, session_env
from printer_fixture import client_env, start_print_service
from wine import STARLEDGER_EXE, make_sample_game_exe, run_exe

INIT_SEQUENCE = b"\x1b\x0f\x1b\x4d"
PRINTER_OFF = b"I/O error ! (printer may be turned off)"
PLAIN = {"LANG": "C", "LC_ALL": "C"}


class WindowsPrintingTest(GameDirTestCase):
    """Player 1 of the sample game alone: no password, no player menu."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.printer = start_print_service(cls)

    def setUp(self):
        super().setUp()
        make_sample_game_exe(self.dir)
        keep_only_player(self.dir, 1)
        self.jobs_before = self.printer.job_count()

    def print_with(self, keys):
        status, console = run_exe(STARLEDGER_EXE, ["."], self.dir, keys,
                                  env={**PLAIN, **self.printer.env})
        self.assertEqual(status, 0, console[-300:])
        return console

    def new_jobs(self, count):
        self.printer.wait_for_jobs(self.jobs_before + count)
        return [data for _, data in self.printer.settled_jobs()[self.jobs_before:]]

    def test_initialisation_is_the_four_bytes_as_one_job(self):
        console = self.print_with(b"80")
        self.assertNotIn(b"I/O error", console)
        self.assertEqual(self.new_jobs(1), [INIT_SEQUENCE])

    def test_listing_is_one_job_the_probe_line_and_its_file(self):
        self.print_with(b"3Fshort.txt\nY" + b"3PY" + b"0")
        listing = self.read_bytes("short.txt")
        self.assertGreater(listing.count(b"\r\n"), 3)
        self.assertEqual(self.new_jobs(1), [b"\r\n" + listing])

    def test_analysis_page_is_one_job_like_its_file(self):
        self.print_with(b"7Fanalysis.txt\n" + b"7P" + b"0")
        self.assertEqual(self.new_jobs(1), [self.read_bytes("analysis.txt")])


class WindowsPrinterOffTest(GameDirTestCase):
    """Without a print service Wine has no printer: the Windows program
    says the printer is off where the Linux build does, with the same
    console text and exit status."""

    def setUp(self):
        super().setUp()
        make_sample_game_exe(self.dir)
        keep_only_player(self.dir, 1)

    def test_same_prompts_and_status_as_the_linux_build(self):
        # (keys, exit status)
        cases = [
            (b"8n", 0),          # initialisation, "N" at "Proceed ?"
            (b"8y", 5),          # ... "Y": the retry fails, EIO
            (b"3Pn", 0),         # listing: off at the probe line
            (b"3PyY", 5),        # ... the listing's first line fails
            (b"7P0", 0),         # analysis page: "i/o problem !"
        ]
        env = {**PLAIN, **client_env(self)}
        for keys, status in cases:
            with self.subTest(keys=keys):
                linux = subprocess.run([STARLEDGER, "."], cwd=self.dir, input=keys,
                                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                       env=session_env(**env), timeout=60)
                windows_status, console = run_exe(STARLEDGER_EXE, ["."], self.dir, keys, env=env)
                self.assertEqual(linux.returncode, status, linux.stdout[-300:])
                self.assertEqual(windows_status, status)
                self.assertEqual(console, linux.stdout)
                if keys != b"7P0":
                    self.assertIn(PRINTER_OFF, console)
