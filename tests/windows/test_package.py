"""The Windows release: the zip and the installer, made by cpack from the
tested build. The installer, run silently under Wine, puts starledger on the
PATH of its scope and into the Start menu; its uninstaller takes all of it
away again, the PATH exactly as it was."""
import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest
import zipfile

from wine import STARLEDGER_EXE, console, wine_command

BUILD_DIR = os.path.dirname(os.path.abspath(STARLEDGER_EXE))
SOURCE_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
VERSION_INFO_EXE = os.environ.get("VERSION_INFO_EXE", os.path.join(BUILD_DIR, "version_info.exe"))
# Where the installer puts the programs (NSIS takes /D=... unquoted, last).
INSTALL_DIR = "C:\\starledger-package-test"
# Wine's installer runs as an administrator: an installation for all users.
START_MENU = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\starledger"
SYSTEM_ENVIRONMENT = "HKLM\\System\\CurrentControlSet\\Control\\Session Manager\\Environment"
USER_ENVIRONMENT = "HKCU\\Environment"
UNINSTALL_KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\starledger"
RELEASE_FILES = ["LICENSE.txt", "README.txt", "starledger-console.cmd", "starledger-sample-game.cmd",
                 "starledger-sample-game.exe", "starledger.exe"]
COMMAND_TIMEOUT = 180


def wine(*args, cwd):
    return subprocess.run(wine_command(*args), cwd=cwd, capture_output=True, timeout=COMMAND_TIMEOUT)


def registry_value(key, name):
    """A registry value's data as `reg query` shows it, None when it is missing."""
    done = wine("reg", "query", key, "/v", name, cwd=SOURCE_DIR)
    for line in done.stdout.decode("latin-1").splitlines():
        fields = line.strip().split(None, 2)
        if len(fields) >= 2 and fields[0].lower() == name.lower() and fields[1].startswith("REG_"):
            return fields[2] if len(fields) == 3 else ""
    return None


def unix_path(windows_path):
    """Where a C: path of the Wine prefix lies."""
    prefix = os.environ.get("WINEPREFIX", os.path.join(BUILD_DIR, "wineprefix"))
    return os.path.join(prefix, "drive_c", *windows_path[3:].split("\\"))


def read_link(path):
    """(target, arguments, icon) of a shell link (.lnk): the local base path
    of its link information and its string data."""
    with open(path, "rb") as f:
        data = f.read()
    flags, = struct.unpack_from("<I", data, 0x14)
    position = 0x4C
    if flags & 0x01:  # a target ID list
        position += 2 + struct.unpack_from("<H", data, position)[0]
    target = ""
    if flags & 0x02:  # link information
        size, _, info_flags, _, base = struct.unpack_from("<5I", data, position)
        if info_flags & 0x01:
            start = position + base
            target = data[start:data.index(b"\0", start)].decode("latin-1")
        position += size
    strings = {}
    width = 2 if flags & 0x80 else 1
    for bit, name in ((0x04, "name"), (0x08, "relative"), (0x10, "directory"),
                      (0x20, "arguments"), (0x40, "icon")):
        if flags & bit:
            count, = struct.unpack_from("<H", data, position)
            position += 2
            text = data[position:position + count * width]
            strings[name] = text.decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
            position += count * width
    return target, strings.get("arguments", ""), strings.get("icon", "")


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
        with zipfile.ZipFile(cls.zip) as z:
            cls.zipped = {os.path.basename(n): z.read(n) for n in z.namelist()}
            z.extractall(cls.scratch)
        cls.unzipped = os.path.join(cls.scratch, os.path.dirname(z.namelist()[0]))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def test_zip_holds_the_programs_and_windows_text_files(self):
        self.assertEqual(sorted(self.zipped), RELEASE_FILES)
        for name in ("README.txt", "LICENSE.txt", "starledger-console.cmd",
                     "starledger-sample-game.cmd"):
            with self.subTest(name):
                text = self.zipped[name]
                # CR LF throughout, and ASCII, so no code page can garble it.
                self.assertNotIn(b"\n", text.replace(b"\r\n", b""))
                self.assertTrue(text.endswith(b"\r\n"))
                text.decode("ascii")
        readme = self.zipped["README.txt"]
        self.assertTrue(readme.startswith(b"starledger for Windows\r\n"))
        for heading in (b"Installing", b"Starting it on your game", b"The sample game", b"Printing",
                        b"Reading report files", b"What differs from the Unix build", b"More"):
            self.assertIn(b"\r\n\r\n" + heading + b"\r\n---", readme)
        self.assertNotIn(b"make demo", readme)
        self.assertIn(b"MIT License\r\n\r\nCopyright (c) 2026 the starledger authors\r\n",
                      self.zipped["LICENSE.txt"])
        done = wine(os.path.join(self.unzipped, "starledger.exe"), "--version", cwd=self.scratch)
        self.assertEqual((done.returncode, done.stdout.strip()),
                         (0, b"starledger " + self.version.encode()))

    def test_readme_quotes_what_the_program_says_in_a_folder_that_is_no_game(self):
        readme = " ".join(self.zipped["README.txt"].decode("ascii").split())
        quoted = re.search(r'its last words \(for example "([^"]+)" when the folder is not a game folder\)',
                           readme)
        self.assertIsNotNone(quoted)
        empty = tempfile.mkdtemp(dir=self.scratch)
        done = wine(os.path.join(self.unzipped, "starledger.exe"), cwd=empty)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout.decode("ascii").strip(), quoted.group(1))

    def test_programs_carry_the_version_and_the_icon(self):
        descriptions = {"starledger.exe": "starledger: empire reports for one player",
                        "starledger-sample-game.exe": "starledger: writes the sample game"}
        for program, description in descriptions.items():
            with self.subTest(program):
                done = wine(VERSION_INFO_EXE, os.path.join(self.unzipped, program), cwd=self.scratch)
                self.assertEqual(done.returncode, 0, done.stdout)
                info = dict(line.split("=", 1) for line in done.stdout.decode().splitlines())
                self.assertEqual(info["fixed file version"], self.version + ".0")
                self.assertEqual(info["fixed product version"], self.version + ".0")
                self.assertEqual(info["FileVersion"], self.version)
                self.assertEqual(info["ProductVersion"], self.version)
                self.assertEqual(info["FileDescription"], description)
                self.assertEqual(info["OriginalFilename"], program)
                self.assertIn("the starledger authors", info["LegalCopyright"])
                self.assertEqual(info["icons"], "1")

    def test_installer_shows_the_licence(self):
        # A silent installation shows no page: the installer's script says
        # which text its licence page holds.
        script = os.path.join(self.scratch, "_CPack_Packages", "win64", "NSIS", "project.nsi")
        with open(script, encoding="utf-8-sig") as f:
            pages = re.findall(r'!insertmacro MUI_PAGE_LICENSE "([^"]+)"', f.read())
        self.assertEqual(len(pages), 1, pages)
        with open(pages[0], "rb") as f:
            self.assertEqual(f.read(), self.zipped["LICENSE.txt"])

    def test_install_start_menu_path_and_uninstall(self):
        system_path = registry_value(SYSTEM_ENVIRONMENT, "PATH")
        user_path = registry_value(USER_ENVIRONMENT, "PATH")
        done = wine(self.installer, "/S", "/D=" + INSTALL_DIR, cwd=self.scratch)
        self.assertEqual(done.returncode, 0, done.stderr)

        # On the system's PATH, the scope of an installation for all users;
        # the user's is untouched.
        self.assertEqual(registry_value(SYSTEM_ENVIRONMENT, "PATH"), system_path + ";" + INSTALL_DIR)
        self.assertEqual(registry_value(USER_ENVIRONMENT, "PATH"), user_path)
        elsewhere = tempfile.mkdtemp(dir=self.scratch)
        done = wine("cmd", "/c", "starledger --version", cwd=elsewhere)
        self.assertEqual((done.returncode, done.stdout.strip()),
                         (0, b"starledger " + self.version.encode()), done.stderr)

        # Who made it, and the program's own icon, in the uninstall entry.
        self.assertEqual(registry_value(UNINSTALL_KEY, "Publisher"), "the starledger authors")
        self.assertEqual(registry_value(UNINSTALL_KEY, "DisplayIcon"), INSTALL_DIR + "\\starledger.exe")

        self.check_start_menu()

        # Installed again over itself, as an upgrade is: the old version's
        # uninstaller runs first, and the folder is on the PATH once again.
        done = wine(self.installer, "/S", "/D=" + INSTALL_DIR, cwd=self.scratch)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(registry_value(SYSTEM_ENVIRONMENT, "PATH"), system_path + ";" + INSTALL_DIR)
        self.assertTrue(os.path.exists(unix_path(INSTALL_DIR + "\\starledger.exe")))

        # The uninstaller (waited for) removes the programs, the Start menu's
        # entries, the uninstall entry and the PATH entry, leaving the PATH
        # values as they were (no empty one).
        uninstaller = INSTALL_DIR + "\\Uninstall.exe"
        done = wine(uninstaller, "/S", "_?=" + INSTALL_DIR, cwd=self.scratch)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(registry_value(SYSTEM_ENVIRONMENT, "PATH"), system_path)
        self.assertEqual(registry_value(USER_ENVIRONMENT, "PATH"), user_path)
        self.assertIsNone(registry_value(UNINSTALL_KEY, "Publisher"))
        self.assertFalse(os.path.exists(unix_path(START_MENU)))
        self.assertFalse(os.path.exists(unix_path(INSTALL_DIR + "\\starledger.exe")))

    def check_start_menu(self):
        entries = os.listdir(unix_path(START_MENU))
        self.assertEqual(sorted(entries), ["Uninstall.lnk", "starledger README.lnk",
                                           "starledger sample game.lnk", "starledger.lnk"])
        links = {name[:-4]: read_link(os.path.join(unix_path(START_MENU), name)) for name in entries}
        self.assertEqual(links["starledger README"][0], INSTALL_DIR + "\\README.txt")
        icon = INSTALL_DIR + "\\starledger.exe"

        target, arguments, entry_icon = links["starledger sample game"]
        self.assertEqual((target, arguments, entry_icon),
                         (INSTALL_DIR + "\\starledger-sample-game.cmd", "", icon))
        # As Explorer starts a batch file. The first start writes the game
        # into the user's local application data, later ones open it.
        local = wine("cmd", "/c", "echo %LOCALAPPDATA%", cwd=self.scratch).stdout.decode().strip()
        game = unix_path(local + "\\starledger\\sample game")
        shutil.rmtree(os.path.dirname(game), ignore_errors=True)
        for start in ("first", "again"):
            with self.subTest(start):
                s = console("cmd", "/c", target, cwd=self.scratch)
                s.expect("Please select race (0..9,a,b) :")
                self.assertTrue(os.path.isfile(os.path.join(game, "pdata1.dat")))
                s.send("1")
                s.expect("8... init printer")
                s.send("0")
                s.expect("Please select race")
                s.send("0")
                self.assertEqual(s.wait_exit(), 0)
        shutil.rmtree(os.path.dirname(game), ignore_errors=True)

        target, arguments, entry_icon = links["starledger"]
        script = INSTALL_DIR + "\\starledger-console.cmd"
        self.assertEqual((target, arguments, entry_icon),
                         ("C:\\windows\\system32\\cmd.exe", '/k "%s"' % script, icon))
        # A console in the Documents folder that says how to start a game,
        # with starledger found on the PATH.
        s = console("cmd", "/k", script, cwd=self.scratch)
        s.expect('To open a game: starledger "folder of the game"')
        s.expect(">")
        s.send("cd\r")
        s.expect("Documents\r")
        s.send("starledger --version\r")
        s.expect("starledger " + self.version)
        s.send("exit\r")
        self.assertEqual(s.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
