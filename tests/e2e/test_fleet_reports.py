"""The ships and bases reports end to end: a row per ship or base of the
player's files, own first, then the foreign ones, 79 columns of code page
437 with CR LF; on a page printer laid out on sheets with their headings on
each, every line whole."""
import os
import struct
import subprocess
import unittest

from harness import STARLEDGER, SampleGameTestCase, make_sample_game, session_env
from printer_fixture import PDF_JOB, check_printed_report, start_page_printer

RUN_TIMEOUT = 30
WIDTH = 79


def records(game, name, size):
    """The records of a player file whose owner (offset 2) is not 0, by id."""
    with open(os.path.join(game, name), "rb") as f:
        data = f.read()
    (count,) = struct.unpack_from("<h", data, 0)
    found = {}
    for i in range(count):
        record_id, owner = struct.unpack_from("<hh", data, 2 + size * i)
        if owner != 0:
            found[record_id] = owner
    return found


def report_lines(data):
    text = data.decode("cp437")
    assert text.endswith("\r\n\r\n")
    return text[:-2].split("\r\n")[:-1]


class FleetReportTest(SampleGameTestCase):
    def make(self, report, *extra, env=None, game=None):
        with open(os.open(self.path("pw"), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), "w") as f:
            f.write("star2\n")
        done = subprocess.run([STARLEDGER, "--player", "2", "--password-file", self.path("pw"),
                               "--report", report, *extra, game or self.dir], cwd=self.dir,
                              env=session_env(**(env or {})), capture_output=True, timeout=RUN_TIMEOUT)
        self.assertEqual((done.returncode, done.stdout, done.stderr), (0, b"", b""))

    def check_sections(self, lines, owners, caption):
        self.assertTrue(lines[0].startswith("turn :  42"))
        self.assertTrue(all(len(line) <= WIDTH for line in lines), max(lines, key=len))
        at = lines.index(caption)
        own, totals, foreign = lines[2:at - 2], lines[at - 2], lines[at + 1:]
        self.assertEqual(lines[at - 1], "")
        self.assertTrue(totals.startswith("    total of %d own " % len(own)))
        self.assertEqual([int(row[:3]) for row in own],
                         sorted(i for i, o in owners.items() if o == 2))
        self.assertEqual([(int(row[:3]), int(row[3:6])) for row in foreign],
                         sorted((i, o) for i, o in owners.items() if o != 2))
        self.assertTrue(foreign, "the sample game's player 2 sees foreign ones")
        # Own rows end with their values; foreign rows, which have none, are shorter.
        self.assertTrue(all(len(row) > len(foreign_row) for row in own for foreign_row in foreign))
        return own, totals

    def test_ships_row_by_row_and_their_totals(self):
        self.make("ships", "--output", "ships.txt")
        data = self.read_bytes("ships.txt")
        self.assertNotIn(b"\n", data.replace(b"\r\n", b""))
        own, totals = self.check_sections(report_lines(data), records(self.dir, "ship2.dat", 107),
                                          "Foreign ships :")
        # The totals line adds up the own rows' columns: clans to value.
        for start, end in ((44, 50), (50, 55), (55, 61), (61, 66), (66, 72), (72, 79)):
            self.assertEqual(int(totals[start:end]), sum(int(row[start:end]) for row in own))

    def test_bases_row_by_row_and_their_totals(self):
        self.make("bases", "--output", "bases.txt")
        own, totals = self.check_sections(report_lines(self.read_bytes("bases.txt")),
                                          records(self.dir, "bdata2.dat", 156), "Foreign bases :")
        for start, end in ((36, 40), (40, 45), (60, 65), (65, 72), (72, 79)):
            self.assertEqual(int(totals[start:end]), sum(int(row[start:end]) for row in own))

    def test_standard_output_and_utf_8_as_the_other_reports(self):
        self.make("bases", "--output", "bases.txt")
        cp437 = self.read_bytes("bases.txt")
        self.assertIn("Étranon".encode("cp437"), cp437)
        for options, expected in ((["--output", "-"], cp437),
                                  (["--output", "-", "--encoding", "utf-8"],
                                   cp437.decode("cp437").replace("\r\n", "\n").encode("utf-8"))):
            with self.subTest(options=options):
                done = subprocess.run([STARLEDGER, "--player", "2", "--password-file", self.path("pw"),
                                       "--report", "bases", *options, self.dir], cwd=self.dir,
                                      env=session_env(), capture_output=True, timeout=RUN_TIMEOUT)
                self.assertEqual((done.returncode, done.stderr), (0, b""))
                self.assertEqual(done.stdout, expected)

    def test_on_a_page_printer_every_line_whole_with_the_headings(self):
        printer = start_page_printer(self)
        # The 500-record game's 500 ships take several sheets.
        big = self.path("records500")
        make_sample_game(big, "--records", "500")
        for report, game, sheets in (("ships", None, 1), ("bases", None, 1), ("ships", big, 3)):
            with self.subTest(report=report, game=game):
                before = printer.job_count()
                self.make(report, "--output", report + ".txt", game=game)
                self.make(report, "--printer", env=printer.page_printer_env(), game=game)
                jobs = printer.wait_for_jobs(before + 1)
                kind, pdf = jobs[-1]
                self.assertEqual(kind, PDF_JOB)
                pages = check_printed_report(self, pdf, self.read_bytes(report + ".txt"),
                                             listing=True,
                                             title="starledger %s, player 2, turn 42" % report)
                self.assertGreaterEqual(len(pages), sheets)


if __name__ == "__main__":
    unittest.main()
