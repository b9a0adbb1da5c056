"""A private print service for the printing tests (see tests/print_service).

Each PrintService runs a cupsd of its own under a fresh temporary directory,
reached only through its Unix socket, so tests may run side by side. Its raw
queue is the default destination and keeps every job's bytes unchanged; its
page printer (PAGE_QUEUE) keeps the PDF its driver makes of each job. The
functions at the end read such a PDF as a player would (poppler's pdftotext).
"""
import datetime
import os
import re
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import unittest

from harness import INIT_PRINTER_LINE, GameDirTestCase, Session, keep_only_player, make_sample_game

PRINT_SERVICE = os.path.normpath(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "print_service"))

# Longest a fixture command may take; cupsd starts in well under a second.
COMMAND_TIMEOUT = 30

# The document formats of the jobs the program submits.
RAW_JOB = "application/vnd.cups-raw"
TEXT_JOB = "text/plain"
# What the page printer's driver hands its device.
PDF_JOB = "application/pdf"

# What key 8 of the report menu prints, and what it says of a printer it
# could not reach.
INIT_SEQUENCE = b"\x1b\x0f\x1b\x4d"
PRINTER_OFF = "I/O error ! (printer may be turned off)"

# The page printer: cups-filters' generic PDF printer, whose filters turn a
# job into the PDF the device gets.
PAGE_QUEUE = "pages"


def short_temp_dir(prefix):
    """A new temporary directory whose socket path fits in sun_path."""
    base = tempfile.gettempdir()
    if len(base) > 60:
        base = "/tmp"
    return tempfile.mkdtemp(prefix=prefix, dir=base)


def in_ci():
    return os.environ.get("CI", "").lower() == "true"


class PrintService:
    """One private cupsd; `env` reaches it (CUPS_SERVER and friends)."""

    def __init__(self):
        self.dir = short_temp_dir("sl-print-")
        self.env = {}

    def _run(self, *args):
        return subprocess.run([PRINT_SERVICE, args[0], self.dir, *args[1:]],
                              capture_output=True, text=True, timeout=COMMAND_TIMEOUT)

    def _check(self, *args):
        done = self._run(*args)
        if done.returncode != 0:
            raise RuntimeError("print_service %s failed (status %d): %s"
                               % (args[0], done.returncode, done.stderr.strip()))
        return done.stdout

    def start(self):
        out = self._check("start", "--owner", str(os.getpid()))
        self.env = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)

    def stop(self):
        self._run("stop")
        shutil.rmtree(self.dir, ignore_errors=True)

    def off(self, how="both"):
        """Stopped and rejecting jobs, or only "stopped" or "rejecting"."""
        self._check("off", how)

    def on(self):
        self._check("on")

    def page_printer_env(self):
        """`env` with the page printer as the destination, as PRINTER=... lp
        would take it."""
        return {**self.env, "PRINTER": PAGE_QUEUE}

    def has_page_printer(self):
        return PAGE_QUEUE in self._lpstat("-v")

    def set_raw(self, queue, raw):
        """Sets or removes the queue's "raw" option in the user's lpoptions."""
        self.lpoptions(queue, *(["-o", "raw"] if raw else ["-r", "raw"]))

    def lpoptions(self, queue, *args):
        """The user's options of `queue` (lpoptions -p QUEUE ARGS)."""
        self._tool("lpoptions", "-p", queue, *args)

    def lpadmin(self, queue, *args):
        """The queue's own settings, on the service (lpadmin -p QUEUE ARGS)."""
        self._tool("lpadmin", "-p", queue, *args)

    def _tool(self, *args):
        subprocess.run(args, check=True, capture_output=True, env={**os.environ, **self.env},
                       timeout=COMMAND_TIMEOUT)

    def _lpstat(self, *args):
        done = subprocess.run(["lpstat", *args], capture_output=True, text=True,
                              env={**os.environ, **self.env}, timeout=COMMAND_TIMEOUT)
        if done.returncode != 0:
            raise RuntimeError("lpstat %s failed: %s" % (" ".join(args), done.stderr.strip()))
        return done.stdout

    def job_count(self):
        return len(self._job_names())

    def _job_names(self):
        folder = os.path.join(self.dir, "jobs")
        names = [n for n in os.listdir(folder) if n.startswith("job-") and n.endswith(".prn")]
        return sorted(names, key=lambda n: int(n[4:-4]))

    def jobs(self):
        """Every job so far, oldest first, as (document format, bytes)."""
        result = []
        for name in self._job_names():
            path = os.path.join(self.dir, "jobs", name)
            with open(path[:-4] + ".type") as f:
                doc_format = f.read().strip()
            with open(path, "rb") as f:
                result.append((doc_format, f.read()))
        return result

    def job_numbers(self):
        """The print service's number of every job so far, oldest first."""
        return [int(name[4:-4]) for name in self._job_names()]

    def job_titles(self):
        """The title of every job so far, oldest first."""
        titles = []
        for name in self._job_names():
            with open(os.path.join(self.dir, "jobs", name[:-4] + ".title")) as f:
                titles.append(f.read().rstrip("\n"))
        return titles

    def wait_for_jobs(self, count, seconds=10):
        """Waits until `count` jobs in all have landed; returns jobs()."""
        self._check("wait", str(count), str(seconds))
        return self.jobs()

    def queued(self):
        """The jobs waiting in the queues, one line each (lpstat -o)."""
        return self._lpstat("-o").splitlines()

    def settled_jobs(self, seconds=2):
        """jobs() once the queue is empty (nothing left that might still land),
        or at most after `seconds`."""
        deadline = time.monotonic() + seconds
        while self.queued() and time.monotonic() < deadline:
            time.sleep(0.05)
        return self.jobs()


def start_print_service(test):
    """Starts a PrintService, stopped again at the end of `test` (a TestCase
    or TestCase class). Where no cupsd can be started the test is skipped,
    except in CI, where printing must be tested."""
    service = PrintService()
    try:
        service.start()
    except (OSError, RuntimeError, subprocess.TimeoutExpired) as e:
        service.stop()
        if in_ci():
            raise
        raise unittest.SkipTest("no private print service (cupsd) could be started: %s" % e)
    if isinstance(test, type):
        test.addClassCleanup(service.stop)
    else:
        test.addCleanup(service.stop)
    return service


def start_page_printer(test):
    """start_print_service, skipped where the page printer's driver (package
    cups-filters) is missing, except in CI."""
    service = start_print_service(test)
    if not service.has_page_printer():
        if in_ci():
            raise RuntimeError("the print service has no page printer: is cups-filters installed?")
        raise unittest.SkipTest("no page printer: cups-filters' generic PDF printer is missing")
    return service


def client_env(test, server=None):
    """The environment of a client of the print service `server` (by default
    a socket that does not exist), without client.conf or lpoptions files."""
    empty = short_temp_dir("sl-client-")
    test.addCleanup(shutil.rmtree, empty, ignore_errors=True)
    return {"CUPS_SERVER": server or os.path.join(empty, "nothing.sock"),
            "CUPS_SERVERROOT": empty, "HOME": empty}


class PrinterTestCase(GameDirTestCase):
    """Player 1 of the sample game alone and one print service for the whole
    class, ready again at the start of each test."""

    start_printer = staticmethod(start_print_service)
    make_game = staticmethod(make_sample_game)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.printer = cls.start_printer(cls)

    def setUp(self):
        super().setUp()
        self.make_game(self.dir)
        keep_only_player(self.dir, 1)
        self.printer.on()
        self.jobs_before = self.printer.job_count()

    def printer_env(self):
        return self.printer.env

    def start(self):
        s = Session([self.dir], env=self.printer_env())
        s.expect(INIT_PRINTER_LINE)
        return s

    def env_through(self, proxy_class, *args):
        """The print service's environment with a `proxy_class` (a
        ServiceProxy) in front of it, closed at the end of the test."""
        proxy = proxy_class(self.printer.env["CUPS_SERVER"], *args)
        self.addCleanup(proxy.close)
        return dict(self.printer.env, CUPS_SERVER=proxy.path)

    def new_jobs(self, count):
        """Waits for `count` jobs of this test; returns every job it made."""
        self.printer.wait_for_jobs(self.jobs_before + count)
        return self.printer.settled_jobs()[self.jobs_before:]

    def new_titles(self):
        """The titles of the jobs of this test, oldest first."""
        return self.printer.job_titles()[self.jobs_before:]

    def no_new_jobs(self):
        """Nothing printed, and nothing held to print later."""
        self.assertEqual(self.printer.settled_jobs()[self.jobs_before:], [])
        self.assertEqual(self.printer.queued(), [])


class SilentService:
    """A Unix socket that takes connections and never answers: a hung print
    service."""

    def __init__(self):
        self.dir = short_temp_dir("sl-hung-")
        self.path = os.path.join(self.dir, "cups.sock")
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.bind(self.path)
        self.socket.listen(16)

    def close(self):
        self.socket.close()
        shutil.rmtree(self.dir, ignore_errors=True)


class TricklingService(SilentService):
    """A Unix socket whose every answer comes one byte every half second and
    never ends: a print service that is slow without ever falling silent."""

    BYTE_EVERY_SECONDS = 0.5

    def __init__(self):
        super().__init__()
        self.closed = threading.Event()
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while not self.closed.is_set():
            try:
                connection, _ = self.socket.accept()
            except OSError:
                return
            threading.Thread(target=self.trickle, args=(connection,), daemon=True).start()

    def trickle(self, connection):
        answer = b"HTTP/1.1 200 OK\r\nX-Slow: " + b"." * 100000
        with connection:
            for byte in answer:
                if self.closed.wait(self.BYTE_EVERY_SECONDS):
                    return
                try:
                    connection.send(bytes([byte]))
                except OSError:
                    return

    def close(self):
        self.closed.set()
        try:
            self.socket.shutdown(socket.SHUT_RDWR)  # wakes the accept
        except OSError:
            pass
        super().close()


# --- Reading a printed PDF -------------------------------------------------

# Courier's characters are 0.6 of its size apart.
FIXED_PITCH_ADVANCE = 0.6


def _poppler(tool, pdf, *args):
    """What poppler's `tool` says of `pdf` on its standard output."""
    with tempfile.NamedTemporaryFile(suffix=".pdf") as f:
        f.write(pdf)
        f.flush()
        # pdftotext writes to a file named after the PDF's, unless told "-".
        output = ["-"] if tool == "pdftotext" else []
        done = subprocess.run([tool, *args, f.name, *output], capture_output=True,
                              timeout=COMMAND_TIMEOUT)
    if done.returncode != 0:
        raise RuntimeError("%s failed: %s" % (tool, done.stderr.decode(errors="replace")))
    return done.stdout.decode("utf-8")


def printed_pages(pdf):
    """The text of each sheet as pdftotext -layout reads it: its non-empty
    lines, each as its words."""
    text = _poppler("pdftotext", pdf, "-layout")
    pages = text.split("\f")
    if pages and not pages[-1].strip():
        pages.pop()
    return [[line.split() for line in page.splitlines() if line.strip()] for page in pages]


def report_lines(report):
    """The non-empty lines of report bytes (CR LF ends, code page 437), each
    as its words."""
    return [line.decode("cp437").split() for line in report.split(b"\r\n") if line.strip()]


def smallest_text_points(pdf):
    """The size in points of the smallest fixed-pitch text on the sheets,
    from the advance of its characters (words of two or more; a turned sheet
    runs its lines up or down the page)."""
    sizes = []
    for attributes, word in re.findall(r"<word ([^>]*)>([^<]*)</word>", _poppler("pdftotext", pdf, "-bbox")):
        box = dict((k, float(v)) for k, v in re.findall(r'(\w+)="([-0-9.]+)"', attributes))
        if len(word) >= 2:
            along = max(box["xMax"] - box["xMin"], box["yMax"] - box["yMin"])
            sizes.append(along / len(word) / FIXED_PITCH_ADVANCE)
    return min(sizes)


def sheet_sizes(pdf):
    """The (width, height) in whole points of every sheet."""
    info = _poppler("pdfinfo", pdf, "-f", "1", "-l", "9999")
    return [(round(float(w)), round(float(h)))
            for w, h in re.findall(r"Page +\d+ size: +([0-9.]+) x ([0-9.]+)", info)]


def footer_words(title, sheet, sheets):
    """The words of a sheet's footer as printed_pages reads them: the job's
    title, the date (of today or of yesterday, for a run that spans
    midnight) and "page SHEET of SHEETS"."""
    today = datetime.date.today()
    dates = {today.isoformat(), (today - datetime.timedelta(days=1)).isoformat()}
    return [(title + ", " + date).split() + ["page", str(sheet), "of", str(sheets)]
            for date in sorted(dates)]


def check_printed_report(test, pdf, report, listing, title):
    """Every non-empty line of `report` printed whole as one line of the PDF,
    in order, its letters right, nothing else but each sheet's footer (the
    job's `title`, the date and the sheet's number) as its last line; a
    listing's two heading lines at the top of every sheet; the text at least
    6 points high. Returns the pages (printed_pages) without the footers."""
    pages = printed_pages(pdf)
    wanted = report_lines(report)
    test.assertTrue(pages, "the job has no sheet")
    for number, page in enumerate(pages):
        test.assertIn(page[-1], footer_words(title, number + 1, len(pages)),
                      "footer of sheet %d" % (number + 1))
    pages = [page[:-1] for page in pages]
    printed = []
    for number, page in enumerate(pages):
        if listing:
            test.assertEqual(page[:2], wanted[:2], "headings of sheet %d" % (number + 1))
            if number > 0:
                page = page[2:]
        printed += page
    test.assertEqual(printed, wanted)
    test.assertGreaterEqual(smallest_text_points(pdf), 6 - 0.05)
    return pages
