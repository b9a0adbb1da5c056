"""The Debian package: built by cpack from the tested build, checked by
lintian, unpacked into a scratch root, and run from there."""
import gzip
import os
import shutil
import subprocess
import tempfile
import unittest

from harness import PLAYER_PROMPT, REPORT_MENU_END, STARLEDGER, Session

BUILD_DIR = os.path.dirname(os.path.abspath(STARLEDGER))
CPACK_CONFIG = os.path.join(BUILD_DIR, "CPackConfig.cmake")
# Needed at run time, by the program itself or by the C++ runtime (the
# sample-game maker's; the program has it and libtinfo linked in).
RUNTIME_PACKAGES = ("libc6", "libgcc-s1", "libstdc++6")


def package_names(field):
    """The package names of a Depends-like field, versions dropped."""
    return {item.split("(")[0].strip() for item in field.split(",") if item.strip()}


@unittest.skipUnless(shutil.which("cpack") and shutil.which("dpkg-deb"),
                     "cpack and dpkg-deb are needed to build the package")
class DebianPackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="starledger-package-")
        # The package goes into the scratch directory, so a `make package`
        # of the same build is not disturbed.
        subprocess.run(["cpack", "-G", "DEB", "--config", CPACK_CONFIG, "-B", cls.scratch],
                       cwd=BUILD_DIR, check=True, capture_output=True, timeout=120)
        debs = [name for name in os.listdir(cls.scratch) if name.endswith(".deb")]
        assert len(debs) == 1, debs
        cls.deb = os.path.join(cls.scratch, debs[0])
        cls.root = os.path.join(cls.scratch, "root")
        subprocess.run(["dpkg-deb", "-x", cls.deb, cls.root], check=True, timeout=60)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", self.deb, name], check=True,
                              capture_output=True, text=True).stdout.strip()

    def installed(self, *parts):
        return os.path.join(self.root, "usr", *parts)

    def test_control_fields(self):
        self.assertEqual(self.field("Package"), "starledger")
        self.assertTrue(os.path.basename(self.deb).startswith(
            "starledger_%s_" % self.field("Version")), self.deb)
        depends = package_names(self.field("Depends"))
        for package in RUNTIME_PACKAGES:
            self.assertIn(package, depends)
        # Keys are decoded by the program's own code.
        self.assertEqual([p for p in depends if p.startswith("libtermkey")], [])
        # The print library is opened at run time only, never linked.
        self.assertNotIn("libcups2", depends)
        self.assertIn("libcups2", package_names(self.field("Recommends")))
        self.assertTrue(self.field("Homepage").startswith("https://"), self.field("Homepage"))

    def test_files_in_place(self):
        for parts in (("bin", "starledger"), ("bin", "starledger-sample-game")):
            self.assertTrue(os.access(self.installed(*parts), os.X_OK), parts)
        # The man pages and the changelog compressed, the copyright file plain.
        for page, head in (("starledger.1.gz", b".TH STARLEDGER 1"),
                           ("starledger-sample-game.1.gz", b".TH STARLEDGER-SAMPLE-GAME 1")):
            with gzip.open(self.installed("share", "man", "man1", page)) as f:
                self.assertTrue(f.read().startswith(head), page)
        self.assertFalse(os.path.exists(self.installed("share", "man", "man1", "starledger.1")))
        doc = self.installed("share", "doc", "starledger")
        with gzip.open(os.path.join(doc, "changelog.gz")) as f:
            self.assertEqual(f.readline(), b"starledger (%s) unstable; urgency=medium\n"
                             % self.field("Version").encode())
        with open(os.path.join(doc, "copyright"), "rb") as f:
            copyright_file = f.read()
        self.assertIn(b"\nCopyright: 2026 the starledger authors\n", copyright_file)
        self.assertIn(b"\nLicense: Expat\n", copyright_file)
        # The players' guide, troubleshooting table and all.
        with open(os.path.join(doc, "README.md"), "rb") as f:
            self.assertIn(b"\n## Troubleshooting\n", f.read())
        self.assertTrue(os.path.exists(self.installed("share", "lintian", "overrides", "starledger")))

    @unittest.skipUnless(shutil.which("lintian"), "lintian (scripts/install-deps test) is missing")
    def test_lintian_finds_no_error(self):
        done = subprocess.run(["lintian", "--fail-on", "error", self.deb], capture_output=True,
                              text=True, timeout=120)
        errors = [line for line in done.stdout.splitlines() if line.startswith("E:")]
        self.assertEqual((done.returncode, errors), (0, []), done.stdout + done.stderr)
        # Both programs have their man page.
        self.assertNotIn("no-manual-page", done.stdout)

    def test_unpacked_program_runs(self):
        program = self.installed("bin", "starledger")
        version = subprocess.run([program, "--version"], capture_output=True, timeout=10)
        self.assertEqual((version.returncode, version.stdout),
                         (0, b"starledger %s\n" % self.field("Version").encode()))

        game = os.path.join(self.scratch, "game")
        subprocess.run([self.installed("bin", "starledger-sample-game"), game], check=True,
                       stdout=subprocess.DEVNULL, timeout=30)
        s = Session([game], program=program)
        s.expect(PLAYER_PROMPT)
        s.send("1")  # player 1 has no password
        s.expect(REPORT_MENU_END)
        s.send("0")
        s.expect(PLAYER_PROMPT)
        s.send("0")
        self.assertEqual(s.wait_exit(), 0)


@unittest.skipUnless(shutil.which("cmake"), "cmake is needed to install")
class MakeInstallTest(unittest.TestCase):
    def test_installs_stripped_programs_and_nothing_of_the_package_alone(self):
        root = tempfile.mkdtemp(prefix="starledger-install-")
        self.addCleanup(shutil.rmtree, root, ignore_errors=True)
        # As the Makefile's install target runs it.
        subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", root, "--strip",
                        "--component", "Unspecified"], check=True,
                       capture_output=True, timeout=120)
        for name in ("starledger", "starledger-sample-game"):
            symbols = subprocess.run(["readelf", "-S", os.path.join(root, "bin", name)],
                                     capture_output=True, text=True, check=True).stdout
            self.assertNotIn(".symtab", symbols, name)
        self.assertTrue(os.path.exists(os.path.join(root, "share", "doc", "starledger", "README.md")))
        self.assertFalse(os.path.exists(os.path.join(root, "share", "lintian")))


if __name__ == "__main__":
    unittest.main()
