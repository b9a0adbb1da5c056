"""The Windows release: the zip and the installer, made by cpack from the
tested build; the installer run silently under Wine puts starledger on the
PATH, and its uninstaller takes it off again."""
import os
import shutil
import subprocess
import tempfile
import unittest
import zipfile

from wine import STARLEDGER_EXE, wine_command

BUILD_DIR = os.path.dirname(os.path.abspath(STARLEDGER_EXE))
SOURCE_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# Where the installer puts the programs (NSIS takes /D=... unquoted, last).
INSTALL_DIR = "C:\\starledger-package-test"
COMMAND_TIMEOUT = 180


def wine(*args, cwd):
    return subprocess.run(wine_command(*args), cwd=cwd, capture_output=True, timeout=COMMAND_TIMEOUT)


@unittest.skipUnless(shutil.which("cpack") and shutil.which("makensis"),
                     "cpack and makensis (nsis) are needed to build the release")
class WindowsReleaseTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="starledger-release-")
        # Into the scratch directory, so a `make package-windows` of the same
        # build is not disturbed.
        subprocess.run(["cpack", "-G", "ZIP;NSIS", "--config",
                        os.path.join(BUILD_DIR, "CPackConfig.cmake"), "-B", cls.scratch],
                       cwd=BUILD_DIR, check=True, capture_output=True, timeout=COMMAND_TIMEOUT)
        names = os.listdir(cls.scratch)
        cls.zip = os.path.join(cls.scratch, [n for n in names if n.endswith(".zip")][0])
        cls.installer = os.path.join(cls.scratch, [n for n in names if n.endswith(".exe")][0])
        with open(os.path.join(SOURCE_DIR, "CMakeLists.txt")) as f:
            cls.version = next(line.split("VERSION")[1].split()[0] for line in f
                               if line.startswith("project(starledger"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def test_zip_holds_the_programs_and_the_readme_as_text(self):
        with zipfile.ZipFile(self.zip) as z:
            files = {os.path.basename(n): n for n in z.namelist()}
            self.assertEqual(sorted(files),
                             ["README.txt", "starledger-sample-game.exe", "starledger.exe"])
            readme = z.read(files["README.txt"])
            z.extractall(self.scratch)
        with open(os.path.join(SOURCE_DIR, "README.md"), "rb") as f:
            self.assertEqual(readme, f.read().replace(b"\n", b"\r\n"))
        self.assertTrue(b"\r\n## Windows\r\n" in readme, "the README has a Windows section")
        program = os.path.join(self.scratch, files["starledger.exe"])
        done = wine(program, "--version", cwd=self.scratch)
        self.assertEqual((done.returncode, done.stdout.strip()),
                         (0, b"starledger " + self.version.encode()))

    def test_installer_puts_starledger_on_the_path(self):
        done = wine(self.installer, "/S", "/D=" + INSTALL_DIR, cwd=self.scratch)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn(INSTALL_DIR.encode(), self.path_entries())
        # From a folder of its own, found only through the PATH.
        elsewhere = tempfile.mkdtemp(dir=self.scratch)
        done = wine("cmd", "/c", "starledger --version", cwd=elsewhere)
        self.assertEqual((done.returncode, done.stdout.strip()),
                         (0, b"starledger " + self.version.encode()), done.stderr)
        # The uninstaller (waited for) removes the programs and the PATH entry.
        uninstaller = INSTALL_DIR + "\\Uninstall.exe"
        done = wine(uninstaller, "/S", "_?=" + INSTALL_DIR, cwd=self.scratch)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertNotIn(INSTALL_DIR.encode(), self.path_entries())
        done = wine("cmd", "/c", "dir /b " + INSTALL_DIR, cwd=elsewhere)
        self.assertNotIn(b"starledger.exe", done.stdout)

    def path_entries(self):
        """The PATH a program started now gets, one entry a list item."""
        done = wine("cmd", "/c", "echo %PATH%", cwd=self.scratch)
        return done.stdout.strip().split(b";")
