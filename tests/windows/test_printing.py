"""Printing from starledger.exe through Wine's print spooler, which hands
each job to the private print service: RAW jobs to a printer whose driver
takes plain text, GDI pages (as PostScript, which the page printer's
filters make a PDF of) to the others; and the printer that is off: the
same prompts and exit status as the Linux build."""
import subprocess

from harness import STARLEDGER, GameDirTestCase, keep_only_player, session_env
from printer_fixture import (INIT_SEQUENCE, PRINTER_OFF, PrinterTestCase, check_printed_report,
                             client_env, start_page_printer)
from wine import STARLEDGER_EXE, make_sample_game_exe, run_exe, wine_command

PLAIN = {"LANG": "C", "LC_ALL": "C"}
# Where Wine keeps the printers it made of the print service's queues.
PRINTERS_KEY = r"HKLM\System\CurrentControlSet\Control\Print\Printers"
# The jobs' titles: player 1 of the sample game, at its turn.
LISTING_TITLE = "starledger listing %d, player 1, turn 42"
ANALYSIS_TITLE = "starledger analysis, player 1, turn 42"


def set_windows_driver(printer, driver):
    """Names `driver` as the Wine printer's driver, as Windows reports it
    (Wine names each driver after its queue and leaves the name as set)."""
    subprocess.run(wine_command("reg", "add", PRINTERS_KEY + "\\" + printer, "/v",
                                "Printer Driver", "/d", driver, "/f"),
                   check=True, capture_output=True, timeout=120)


class WindowsPrintingTest(PrinterTestCase):
    """Player 1 of the sample game alone: no password, no player menu. The
    raw queue is a printer with the text-only driver, as a printer on a
    port would have on Windows."""

    make_game = staticmethod(make_sample_game_exe)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.text_only_driver_set = False

    def setUp(self):
        super().setUp()
        if not self.text_only_driver_set:
            # Wine makes its printers of the service's queues when a program
            # first uses the spooler; until then there is none to set.
            self.print_with(b"80")
            set_windows_driver("ledger", "Generic / Text Only")
            type(self).text_only_driver_set = True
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
        self.assertEqual(self.new_titles(), [LISTING_TITLE % 3])

    def test_analysis_page_is_one_job_like_its_file(self):
        self.print_with(b"7Fanalysis.txt\n" + b"7P" + b"0")
        self.assertEqual(self.new_jobs(1), [self.read_bytes("analysis.txt")])
        self.assertEqual(self.new_titles(), [ANALYSIS_TITLE])

    def test_an_unattended_run_names_the_printer_and_the_job(self):
        status, console = run_exe(STARLEDGER_EXE, ["--report", "3", "--show-all", "--printer",
                                                   "--verbose", "."], self.dir,
                                  env={**PLAIN, **self.printer.env})
        self.assertEqual(status, 0, console)
        self.assertEqual(len(self.new_jobs(1)), 1)
        self.assertEqual(self.new_titles(), [LISTING_TITLE % 3])
        self.assertRegex(console, rb"^starledger: listing 3: print queue ledger, job \d+\r?\n$")


class WindowsPagePrinterTest(PrinterTestCase):
    """A printer with any other driver gets the reports drawn on sheets:
    each line whole, the headings on every sheet of a listing, the text at
    least 6 points high; the initialisation sends it nothing."""

    LAYOUTS = range(1, 7)
    start_printer = staticmethod(start_page_printer)
    make_game = staticmethod(make_sample_game_exe)

    def print_with(self, keys):
        # Wine takes the destination lp would take as its default printer.
        env = {**PLAIN, **self.printer.page_printer_env()}
        status, console = run_exe(STARLEDGER_EXE, ["."], self.dir, keys, env=env)
        self.assertEqual(status, 0, console[-300:])
        return console

    def test_every_report_prints_each_line_whole_on_sheets(self):
        keys = b""
        for layout in self.LAYOUTS:
            keys += b"%dFlisting%d.txt\nY%dPY" % (layout, layout, layout)
        self.print_with(keys + b"7Fanalysis.txt\n7P0")
        self.printer.wait_for_jobs(self.jobs_before + len(self.LAYOUTS) + 1, seconds=60)
        jobs = [data for _, data in self.printer.settled_jobs(seconds=10)[self.jobs_before:]]
        self.assertEqual(len(jobs), len(self.LAYOUTS) + 1)
        for layout, pdf in zip(self.LAYOUTS, jobs):
            with self.subTest(layout=layout):
                pages = check_printed_report(self, pdf, self.read_bytes("listing%d.txt" % layout),
                                             listing=True, title=LISTING_TITLE % layout)
                if layout == 1:
                    self.assertGreater(len(pages), 1)
        with self.subTest(report="analysis"):
            pages = check_printed_report(self, jobs[-1], self.read_bytes("analysis.txt"),
                                         listing=False, title=ANALYSIS_TITLE)
            self.assertEqual(len(pages), 1)
        self.assertEqual(self.printer.job_titles()[self.jobs_before:],
                         [LISTING_TITLE % layout for layout in self.LAYOUTS] + [ANALYSIS_TITLE])

    def test_initialisation_sends_nothing(self):
        console = self.print_with(b"80")
        self.assertNotIn(b"I/O error", console)
        self.assertEqual(self.printer.settled_jobs(seconds=5)[self.jobs_before:], [])
        self.assertEqual(self.printer.queued(), [])


class WindowsPrinterOffTest(GameDirTestCase):
    """Without a print service Wine has no printer: the Windows program
    says the printer is off where the Linux build does, with the same
    console text and exit status."""

    def setUp(self):
        super().setUp()
        make_sample_game_exe(self.dir)
        keep_only_player(self.dir, 1)

    def test_an_unattended_run_says_there_is_no_printer(self):
        status, console = run_exe(STARLEDGER_EXE, ["--report", "7", "--printer", "."], self.dir,
                                  env={**PLAIN, **client_env(self)})
        self.assertEqual((status, console),
                         (69, b"starledger: printer: no default print queue\n"))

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
                    self.assertIn(PRINTER_OFF.encode(), console)
