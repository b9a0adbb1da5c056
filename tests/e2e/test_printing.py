"""Printing end to end through a private print service: the printer
initialisation of the report menu, planet listings and the analysis page."""
import glob
import os
import platform
import subprocess
import unittest

from harness import (ANALYSIS_PROMPT, FATAL_EIO, FILE_NAME_PROMPT, INIT_PRINTER_LINE, IO_PROBLEM,
                     SHOW_ALL, STARLEDGER, GameDirTestCase, Session, keep_only_player,
                     list_to_file, make_sample_game)
from printer_fixture import (INIT_SEQUENCE, PAGE_QUEUE, PDF_JOB, PRINTER_OFF, RAW_JOB, TEXT_JOB,
                             PrinterTestCase, SilentService, TricklingService,
                             check_printed_report, client_env, sheet_sizes, start_page_printer)

LISTING_PROMPT = "Select output : (P)rinter, (F)ile or (S)creen "
EIO = 5
# The jobs' titles: player 1 of the sample game, at its turn.
LISTING_TITLE = "starledger listing %d, player 1, turn 42"
ANALYSIS_TITLE = "starledger analysis, player 1, turn 42"
INIT_TITLE = "starledger initialisation, player 1, turn 42"


def analysis_to_file(s):
    """From the report menu: the analysis page to analysis.txt, back to the
    menu."""
    s.send("7")
    s.expect(ANALYSIS_PROMPT)
    s.send("f")
    s.expect(FILE_NAME_PROMPT)
    s.sendline("analysis.txt")
    s.expect(INIT_PRINTER_LINE)


class InitPrinterTest(PrinterTestCase):
    def test_sends_the_four_bytes_raw_as_one_job(self):
        s = self.start()
        s.send("8")
        menu_again = s.expect(INIT_PRINTER_LINE)
        self.assertNotIn(b"I/O error", menu_again)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(self.new_jobs(1), [(RAW_JOB, INIT_SEQUENCE)])
        self.assertEqual(self.new_titles(), [INIT_TITLE])

    def test_stopped_or_rejecting_is_off(self):
        for how in ("stopped", "rejecting"):
            with self.subTest(how=how):
                self.printer.on()
                self.printer.off(how)
                self.jobs_before = self.printer.job_count()
                s = self.start()
                s.send("8")
                s.expect(PRINTER_OFF)
                s.expect("Proceed ?")
                s.send("n")
                self.assertEqual(s.wait_exit(), 0)
                self.no_new_jobs()

    def test_printer_off(self):
        # (answer at "Proceed ?", printer on before answering, exit status, jobs)
        cases = [
            ("n", False, 0, []),
            ("y", True, 0, [(RAW_JOB, INIT_SEQUENCE)]),
            ("y", False, EIO, []),
        ]
        for answer, switched_on, status, jobs in cases:
            with self.subTest(answer=answer, switched_on=switched_on):
                self.printer.off()
                self.jobs_before = self.printer.job_count()
                s = self.start()
                s.send("8")
                s.expect(PRINTER_OFF)
                s.expect("Proceed ?")
                if switched_on:
                    self.printer.on()
                s.send(answer)
                if status == EIO:
                    # The retry's failure ends the program at the next menu line.
                    s.expect(FATAL_EIO)
                    self.assertNotIn(b"select output", s.output.split(b"Proceed ?")[-1])
                elif answer == "y":
                    s.expect(INIT_PRINTER_LINE)
                    s.send("0")
                self.assertEqual(s.wait_exit(), status)
                if jobs:
                    self.assertEqual(self.new_jobs(len(jobs)), jobs)
                else:
                    self.no_new_jobs()


class NoPrintServiceTest(GameDirTestCase):
    """Without a print service that answers, key 8 reports the printer as off
    at once (the session's own timeout bounds every wait). libcups, whose
    loading costs every start several milliseconds, stays unloaded until then."""

    def setUp(self):
        super().setUp()
        make_sample_game(self.dir)
        keep_only_player(self.dir, 1)

    def start_init_printer(self, server=None):
        s = Session([self.dir], env=client_env(self, server), timeout=10)
        s.expect(INIT_PRINTER_LINE)
        s.send("8")
        s.expect(PRINTER_OFF)
        s.expect("Proceed ?")
        return s

    def answer_no(self, s):
        s.send("n")
        self.assertEqual(s.wait_exit(), 0)

    def test_no_socket(self):
        self.answer_no(self.start_init_printer())

    def test_service_that_never_answers(self):
        silent = SilentService()
        self.addCleanup(silent.close)
        self.answer_no(self.start_init_printer(silent.path))

    def test_service_that_answers_a_byte_at_a_time(self):
        # Each byte would restart a timeout of its own: one deadline bounds the check.
        trickling = TricklingService()
        self.addCleanup(trickling.close)
        self.answer_no(self.start_init_printer(trickling.path))

    @unittest.skipUnless(platform.libc_ver()[0] == "glibc", "needs glibc's LD_DEBUG")
    def test_libcups_is_loaded_at_the_first_use_of_a_printer(self):
        # The dynamic loader's own record of what it loads: the program is not
        # dumpable, so its /proc/PID/maps is closed to users other than root.
        record = self.path("loaded")
        s = Session([self.dir], env=dict(client_env(self), LD_DEBUG="files",
                                         LD_DEBUG_OUTPUT=record))
        s.expect(INIT_PRINTER_LINE)
        self.assertIn("libc.so", self.loaded_files(record))
        self.assertNotIn("libcups", self.loaded_files(record))
        s.send("8")
        s.expect("Proceed ?")
        self.assertIn("libcups", self.loaded_files(record))
        self.answer_no(s)

    def loaded_files(self, record):
        text = ""
        for name in glob.glob(glob.escape(record) + ".*"):
            with open(name) as f:
                text += f.read()
        return text

    def test_program_does_not_link_libcups(self):
        needed = subprocess.run(["ldd", STARLEDGER], capture_output=True, text=True, check=True)
        self.assertNotIn("libcups", needed.stdout)


class ListingToPrinterTest(PrinterTestCase):
    """A listing sent to the printer is one text job: the probe line, then
    what the same listing writes to a file."""

    def write_listing(self, s, device):
        s.send("3")
        s.expect(LISTING_PROMPT)
        s.send(device)

    def show_all(self, s):
        s.expect(SHOW_ALL)
        s.send("y")

    def listing_file(self, s):
        """The short listing of all planets, written to a file first."""
        self.write_listing(s, "f")
        s.expect(FILE_NAME_PROMPT)
        s.sendline("short.txt")
        self.show_all(s)
        s.expect(INIT_PRINTER_LINE)
        listing = self.read_bytes("short.txt")
        self.assertGreater(listing.count(b"\r\n"), 3, "a listing of all planets has rows")
        return listing

    def test_probe_line_then_the_listing(self):
        s = self.start()
        listing = self.listing_file(s)
        self.write_listing(s, "p")
        self.show_all(s)
        s.expect(INIT_PRINTER_LINE)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        # A raw destination keeps the bytes; only the job's title tells what it is.
        self.assertEqual(self.new_jobs(1), [(TEXT_JOB, b"\r\n" + listing)])
        self.assertEqual(self.new_titles(), [LISTING_TITLE % 3])

    def test_printer_off_at_the_probe(self):
        # (answer at "Proceed ?", printer on before answering, exit status,
        # whether the listing is printed)
        cases = [
            ("n", False, 0, False),
            ("y", True, 0, True),
            ("y", False, EIO, False),
        ]
        for answer, switched_on, status, printed in cases:
            with self.subTest(answer=answer, switched_on=switched_on):
                self.printer.on()
                s = self.start()
                listing = self.listing_file(s)
                self.printer.off()
                self.jobs_before = self.printer.job_count()
                self.write_listing(s, "p")
                s.expect(PRINTER_OFF)
                s.expect("Proceed ?")
                if switched_on:
                    self.printer.on()
                s.send(answer)
                if answer == "y":
                    self.show_all(s)
                    # A printer still off fails the listing's first line.
                    s.expect(FATAL_EIO if status == EIO else INIT_PRINTER_LINE)
                if status == 0 and answer == "y":
                    s.send("0")
                self.assertEqual(s.wait_exit(), status)
                if printed:
                    # The failed probe line is not sent again.
                    self.assertEqual(self.new_jobs(1), [(TEXT_JOB, listing)])
                else:
                    self.no_new_jobs()


class AnalysisToPrinterTest(PrinterTestCase):
    def test_page_is_one_text_job_and_the_init_sequence_stays_raw(self):
        s = self.start()
        analysis_to_file(s)
        page = self.read_bytes("analysis.txt")
        self.assertEqual(page.count(b"\r\n"), 18)
        s.send("7")
        s.expect(ANALYSIS_PROMPT)
        s.send("p")
        s.expect(INIT_PRINTER_LINE)
        s.send("8")
        s.expect(INIT_PRINTER_LINE)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        # The page alone: no probe line, nothing of the sequence after it.
        self.assertEqual(self.new_jobs(2), [(TEXT_JOB, page), (RAW_JOB, INIT_SEQUENCE)])
        self.assertEqual(self.new_titles(), [ANALYSIS_TITLE, INIT_TITLE])

    def test_printer_off_gives_io_problem_and_the_init_sequence_stays_raw(self):
        self.printer.off()
        s = self.start()
        s.send("7")
        s.expect(ANALYSIS_PROMPT)
        s.send("p")
        s.expect(IO_PROBLEM)
        s.send(" ")  # the line stays until a key is pressed
        s.expect(INIT_PRINTER_LINE)
        self.printer.on()
        s.send("8")
        s.expect(INIT_PRINTER_LINE)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        self.assertEqual(self.new_jobs(1), [(RAW_JOB, INIT_SEQUENCE)])



class PagePrinterTest(PrinterTestCase):
    """A destination with a driver is a page printer: each report reaches it
    laid out on sheets, as one PDF, and the initialisation sends it nothing."""

    start_printer = staticmethod(start_page_printer)
    LAYOUTS = range(1, 7)

    def printer_env(self):
        return self.printer.page_printer_env()

    def print_report(self, s, report):
        s.send(str(report))
        s.expect("Select output : ")
        s.send("p")
        if report != 7:
            s.expect(SHOW_ALL)
            s.send("y")
        s.expect(INIT_PRINTER_LINE)

    def test_every_report_prints_each_line_whole_on_sheets(self):
        s = self.start()
        for layout in self.LAYOUTS:
            list_to_file(s, layout, "listing%d.txt" % layout)
            self.print_report(s, layout)
        analysis_to_file(s)
        self.print_report(s, 7)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        jobs = self.new_jobs(len(self.LAYOUTS) + 1)
        self.assertEqual([kind for kind, _ in jobs], [PDF_JOB] * len(jobs))
        for layout, (_, pdf) in zip(self.LAYOUTS, jobs):
            with self.subTest(layout=layout):
                listing = self.read_bytes("listing%d.txt" % layout)
                pages = check_printed_report(self, pdf, listing, listing=True,
                                             title=LISTING_TITLE % layout)
                if layout == 1:
                    # Long enough for the headings of a second sheet; names
                    # with code page 437 letters among its rows.
                    self.assertGreater(len(pages), 1)
                    self.assertRegex(listing.decode("cp437"), "[\u00e0-\u00ff]")
        with self.subTest(report="analysis"):
            pages = check_printed_report(self, jobs[-1][1], self.read_bytes("analysis.txt"),
                                         listing=False, title=ANALYSIS_TITLE)
            self.assertEqual(len(pages), 1)
        self.assertEqual(self.new_titles(),
                         [LISTING_TITLE % layout for layout in self.LAYOUTS] + [ANALYSIS_TITLE])

    def test_sheets_are_the_destinations_media(self):
        letter, a4 = (612, 792), (595, 842)
        # (how the media is set, its undoing, sheet of the analysis page)
        cases = [
            ("the queue's own default", None, None, letter),
            ("the user's media option", ("lpoptions", "-o", "media=A4"),
             ("lpoptions", "-r", "media"), a4),
            ("the queue's default media", ("lpadmin", "-o", "PageSize=A4"),
             ("lpadmin", "-o", "PageSize=Letter"), a4),
        ]
        for what, setting, undoing, sheet in cases:
            with self.subTest(what):
                if setting:
                    getattr(self.printer, setting[0])(PAGE_QUEUE, *setting[1:])
                    self.addCleanup(getattr(self.printer, undoing[0]), PAGE_QUEUE, *undoing[1:])
                self.jobs_before = self.printer.job_count()
                s = self.start()
                self.print_report(s, 7)
                s.send("0")
                self.assertEqual(s.wait_exit(), 0)
                [(_, pdf)] = self.new_jobs(1)
                self.assertEqual(sheet_sizes(pdf), [sheet])
                if undoing:
                    getattr(self.printer, undoing[0])(PAGE_QUEUE, *undoing[1:])

    def test_initialisation_sends_nothing_and_an_off_printer_is_still_off(self):
        # (printer off, answer at "Proceed ?", printer on before answering)
        cases = [(False, None, False), (True, "n", False), (True, "y", True)]
        for off, answer, switched_on in cases:
            with self.subTest(off=off, answer=answer):
                if off:
                    self.printer.off()
                s = self.start()
                s.send("8")
                if off:
                    s.expect(PRINTER_OFF)
                    s.expect("Proceed ?")
                    if switched_on:
                        self.printer.on()
                    s.send(answer)
                if answer != "n":
                    menu_again = s.expect(INIT_PRINTER_LINE)
                    self.assertNotIn(b"I/O error", menu_again)
                    s.send("0")
                self.assertEqual(s.wait_exit(), 0)
                self.no_new_jobs()
                self.printer.on()

    def test_raw_option_makes_it_take_the_bytes(self):
        self.printer.set_raw(PAGE_QUEUE, True)
        self.addCleanup(self.printer.set_raw, PAGE_QUEUE, False)
        s = self.start()
        list_to_file(s, 3, "short.txt")
        self.print_report(s, 3)
        s.send("8")
        s.expect(INIT_PRINTER_LINE)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)
        listing = self.read_bytes("short.txt")
        self.assertEqual([data for _, data in self.new_jobs(2)],
                         [b"\r\n" + listing, INIT_SEQUENCE])
