"""--help, --version and the man page."""
import os
import re
import shutil
import subprocess
import unittest

from harness import PLAYER_PROMPT, STARLEDGER, GameDirTestCase, make_sample_game

TREE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
MAN_PAGE = os.path.join(TREE, "starledger.1")
PROJECT_FILE = os.path.join(TREE, "CMakeLists.txt")


def project_version():
    with open(PROJECT_FILE) as f:
        return re.search(r"project\(starledger VERSION ([0-9.]+)", f.read()).group(1)


class InfoSwitchTest(GameDirTestCase):
    def run_program(self, *args):
        # No terminal and no input: a program that went on to the menus would
        # report the missing game files and end with 1.
        return subprocess.run([STARLEDGER, *args], cwd=self.dir, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=10)

    def test_version_prints_the_project_version(self):
        result = self.run_program("--version")
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (0, b"starledger %s\n" % project_version().encode(), b""))

    def test_help_and_h_print_the_usage_without_touching_the_game(self):
        for switch in ("--help", "-h"):
            with self.subTest(switch=switch):
                result = self.run_program(switch, "ignored")
                self.assertEqual(result.returncode, 0)
                self.assertTrue(result.stdout.startswith(b"Usage: starledger [--] [GAME-DIRECTORY]\n"))
                self.assertNotIn(b"\r", result.stdout)
                self.assertNotIn(b"not found", result.stdout)
        self.assertEqual(os.listdir(self.dir), [])

    def test_unknown_options_give_the_usage_on_stderr_and_status_64(self):
        for argument in ("-v", "-x", "--bogus", "--HELP", "--version2", "-"):
            with self.subTest(argument=argument):
                result = self.run_program(argument, "ignored")
                self.assertEqual(result.returncode, 64)
                self.assertEqual(result.stdout, b"")
                lines = result.stderr.split(b"\n")
                self.assertEqual(lines[0], b"starledger: unknown option " + argument.encode())
                self.assertTrue(lines[1].startswith(b"Usage: starledger [--] [GAME-DIRECTORY]"))
        self.assertEqual(os.listdir(self.dir), [])

    def test_double_dash_takes_the_next_argument_as_the_game_directory(self):
        for name in ("-game", "--help"):
            with self.subTest(name=name):
                make_sample_game(self.path(name))
                result = subprocess.run([STARLEDGER, "--", name], cwd=self.dir, input=b"0",
                                        capture_output=True, timeout=10)
                self.assertEqual(result.returncode, 0, result.stdout)
                self.assertIn(PLAYER_PROMPT.encode(), result.stdout)

    def test_an_option_after_the_game_directory_counts_too(self):
        result = self.run_program("no-such-game", "-x")
        self.assertEqual(result.returncode, 64)
        self.assertTrue(result.stderr.startswith(b"starledger: unknown option -x\n"), result.stderr)
        self.assertEqual(result.stdout, b"")

    def test_failed_write_gives_the_errno(self):
        if not os.path.exists("/dev/full"):
            self.skipTest("no /dev/full here")
        with open("/dev/full", "wb") as full:
            result = subprocess.run([STARLEDGER, "--help"], stdout=full, timeout=10)
        self.assertEqual(result.returncode, 28)  # ENOSPC


class ManPageTest(unittest.TestCase):
    def test_man_page_renders_without_warnings(self):
        groff = shutil.which("groff")
        if groff is None:
            self.skipTest("groff is not installed")
        result = subprocess.run([groff, "-man", "-Tutf8", "-ww", "-z", MAN_PAGE],
                                capture_output=True, timeout=30,
                                env=dict(os.environ, LC_ALL="C.UTF-8"))
        self.assertEqual((result.returncode, result.stderr.decode()), (0, ""))

    def test_man_page_passes_mandoc_lint(self):
        mandoc = shutil.which("mandoc")
        if mandoc is None:
            self.skipTest("mandoc is not installed")
        result = subprocess.run([mandoc, "-Tlint", "-W", "warning", MAN_PAGE],
                                capture_output=True, timeout=30)
        self.assertEqual((result.returncode, result.stdout.decode() + result.stderr.decode()),
                         (0, ""))

    def test_man_page_names_the_version_and_the_sections(self):
        with open(MAN_PAGE) as f:
            page = f.read()
        self.assertIn('"starledger %s"' % project_version(), page.splitlines()[0])
        for section in ("NAME", "SYNOPSIS", "DESCRIPTION", "FILES", '"EXIT STATUS"',
                        "EXAMPLES", "PRINTING"):
            self.assertRegex(page, r"(?m)^\.SH %s$" % re.escape(section))


def tree_text(name):
    with open(os.path.join(TREE, name), encoding="utf-8") as f:
        return f.read()


def man_synopsis(name):
    """The SYNOPSIS of a man page, with its escaped dashes plain."""
    page = tree_text(name).replace("\\-", "-")
    return page[page.index(".SH SYNOPSIS"):page.index(".SH DESCRIPTION")]


def readme_section(heading):
    readme = tree_text("README.md")
    start = readme.index("\n## %s\n" % heading)
    return readme[start:readme.index("\n## ", start + 1)]


class OptionsDocumentedTest(unittest.TestCase):
    """Every option the programs take is in the synopsis a user reads first:
    an option added to a table and left out there is one nobody finds."""

    def assert_named(self, options, places):
        self.assertTrue(options)
        for option in options:
            for where, text in places.items():
                with self.subTest(option=option, where=where):
                    self.assertRegex(text, r"%s(?![a-z-])" % re.escape(option))

    def test_every_unattended_option_is_in_the_synopses(self):
        table = tree_text("src/startup/unattended_options.cpp")
        options = re.findall(r'^\s*\{"(--[a-z-]+)",', table, re.M)
        self.assert_named(options, {"starledger.1": man_synopsis("starledger.1"),
                                    "README Starting": readme_section("Starting")})

    def test_every_option_of_the_maker_is_in_its_synopses(self):
        maker = tree_text("tools/make_sample_game.cpp")
        options = sorted(set(re.findall(r'(?:name|arg) == "(--[a-z-]+)"', maker)) - {"--", "--help", "--version"})
        self.assert_named(options, {"starledger-sample-game.1": man_synopsis("starledger-sample-game.1"),
                                    "README The sample game": readme_section("The sample game")})


if __name__ == "__main__":
    unittest.main()
