"""The Debian source package as a distribution would build it: a copy of the
tree, dpkg-buildpackage -us -uc -b without a network, and then what Debian
asks of the result: hardening flags, no private Qt symbol, no tie to one Qt
version, clean lintian, valid desktop entry and metainfo."""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ.get("TOVELIN_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
JOBS = os.environ.get("TOVELIN_PACKAGE_JOBS", "6")
DESKTOP_ID = "com.harlenwick.Tovelin"
# The reverse-DNS id is shared by the desktop entry, the icon and the program;
# its capitals are the only thing the pedantic AppStream check remarks on.
ACCEPTED_APPSTREAM_HINT = "cid-contains-uppercase-letter"
LEFT_OUT = ("build", ".git", "node_modules")


def run(command, cwd=None, env=None):
    return subprocess.run(command, cwd=cwd, env=env, text=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)


def offline(command):
    """The command in a network namespace of its own, where one can be made."""
    probe = run(["unshare", "--net", "--map-root-user", "true"])
    return (["unshare", "--net", "--map-root-user"] + command) if probe.returncode == 0 else command


def copy_tree(target):
    def ignored(folder, names):
        if os.path.abspath(folder) != os.path.abspath(SOURCE):
            return [name for name in names if name == "node_modules"]
        return [name for name in names if name.startswith(LEFT_OUT)]
    shutil.copytree(SOURCE, target, symlinks=True, ignore=ignored)


class SourcePackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="tovelin-source-package.")
        tree = os.path.join(cls.folder, "tovelin-1.0.2")
        copy_tree(tree)
        env = dict(os.environ, DEB_BUILD_OPTIONS=f"parallel={JOBS} nocheck", LC_ALL="C.UTF-8")
        cls.build = run(offline(["dpkg-buildpackage", "-us", "-uc", "-b"]), cwd=tree, env=env)
        debs = [path for path in glob.glob(os.path.join(cls.folder, "tovelin_*.deb"))]
        cls.package = debs[0] if cls.build.returncode == 0 and len(debs) == 1 else None
        cls.changes = (glob.glob(os.path.join(cls.folder, "tovelin_*.changes")) or [None])[0]
        cls.unpacked = os.path.join(cls.folder, "unpacked")
        if cls.package:
            run(["dpkg-deb", "-x", cls.package, cls.unpacked])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def setUp(self):
        self.assertIsNotNone(self.package, self.build.stdout[-6000:])

    def installed(self, relative):
        return os.path.join(self.unpacked, relative)

    def test_depends_on_no_exact_qt_version(self):
        depends = run(["dpkg-deb", "-f", self.package, "Depends"]).stdout
        self.assertNotIn("qt6-base-abi", depends)
        self.assertIn("libqt6gui6", depends)
        symbols = run(["objdump", "-T", self.installed("usr/bin/tovelin")])
        self.assertEqual(symbols.returncode, 0, symbols.stdout[-2000:])
        self.assertNotIn("Qt_6_PRIVATE_API", symbols.stdout)

    def test_built_with_debians_hardening(self):
        program = self.installed("usr/bin/tovelin")
        dynamic = run(["readelf", "-d", program]).stdout
        self.assertRegex(dynamic, r"\(FLAGS\)\s+BIND_NOW")
        self.assertRegex(dynamic, r"\(FLAGS_1\)\s+Flags:.*NOW.*PIE")
        symbols = run(["objdump", "-T", program]).stdout
        self.assertIn("__stack_chk_fail", symbols)
        self.assertRegex(symbols, r"__\w+_chk\b(?<!__stack_chk)")
        headers = run(["readelf", "-lW", program]).stdout
        self.assertIn("GNU_RELRO", headers)

    def test_lintian_has_nothing_to_say(self):
        check = run(["lintian", "--pedantic", "-I", "--tag-display-limit", "0", self.changes])
        # Tags only; lintian also remarks on running as root, which a build machine may do.
        tags = [line for line in check.stdout.splitlines() if re.match(r"^[EWIPX]: ", line)]
        self.assertEqual(tags, [], check.stdout)
        self.assertEqual(check.returncode, 0, check.stdout)

    def test_metainfo_and_desktop_entry_validate(self):
        metainfo = self.installed(f"usr/share/metainfo/{DESKTOP_ID}.metainfo.xml")
        check = run(["appstreamcli", "validate", "--pedantic", "--no-net", metainfo])
        self.assertEqual(check.returncode, 0, check.stdout)
        remarks = [line for line in check.stdout.splitlines() if line[:2] in ("E:", "W:", "I:", "P:")]
        self.assertEqual([line for line in remarks if ACCEPTED_APPSTREAM_HINT not in line], [], check.stdout)
        entry = self.installed(f"usr/share/applications/{DESKTOP_ID}.desktop")
        check = run(["desktop-file-validate", entry])
        self.assertEqual((check.returncode, check.stdout.strip()), (0, ""), check.stdout)

    def test_icons_at_every_size(self):
        icons = self.installed("usr/share/icons/hicolor")
        for size in (16, 22, 24, 32, 48, 64, 128, 256):
            picture = os.path.join(icons, f"{size}x{size}", "apps", DESKTOP_ID + ".png")
            self.assertTrue(os.path.isfile(picture), picture)
            described = run(["identify", "-format", "%wx%h", picture]).stdout
            self.assertEqual(described, f"{size}x{size}")
        for relative in (f"scalable/apps/{DESKTOP_ID}.svg", f"symbolic/apps/{DESKTOP_ID}-symbolic.svg",
                         "scalable/mimetypes/application-x-tovelin.svg"):
            self.assertTrue(os.path.isfile(os.path.join(icons, relative)), relative)


if __name__ == "__main__":
    unittest.main()
