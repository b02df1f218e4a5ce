"""The Debian source package as a distribution would build it: a copy of the
tree, dpkg-buildpackage -us -uc -b without a network, and then what Debian
asks of the result: hardening flags, no private Qt symbol, no tie to one Qt
version, clean lintian, valid desktop entry and metainfo, a QML module
package in Depends for every module it loads and none besides, and the same
run-time packages as `make package` names."""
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
QML_DIR = "/usr/lib/x86_64-linux-gnu/qt6/qml"
# `make package` names its dependencies in the configured CPack file.
CPACK_CONFIG = os.environ.get("TOVELIN_CPACK_CONFIG")


def run(command, cwd=None, env=None):
    return subprocess.run(command, cwd=cwd, env=env, text=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)


def offline(command):
    """The command in a network namespace of its own, where one can be made."""
    probe = run(["unshare", "--net", "--map-root-user", "true"])
    return (["unshare", "--net", "--map-root-user"] + command) if probe.returncode == 0 else command


def imported_modules(folder):
    """The QML modules that the QML files below the folder import by name."""
    modules = set()
    for path in glob.glob(os.path.join(folder, "**", "*.qml"), recursive=True):
        with open(path, encoding="utf-8") as file:
            for line in file:
                found = re.match(r"\s*import\s+([A-Za-z][\w.]*)", line)
                if found:
                    modules.add(found.group(1))
    return modules


def our_module(module):
    """A module the program builds (a URI in the build files) or registers
    itself (its name as a string in the C++ sources)."""
    for pattern, quoted in (("**/CMakeLists.txt", f"URI {module}"), ("src/**/*.cpp", f'"{module}"')):
        for path in glob.glob(os.path.join(SOURCE, pattern), recursive=True):
            if os.path.relpath(path, SOURCE).startswith(LEFT_OUT):
                continue
            with open(path, encoding="utf-8") as file:
                if quoted in file.read():
                    return True
    return False


def qmldir(module):
    return os.path.join(QML_DIR, *module.split("."), "qmldir")


def system_modules(modules):
    """The modules with everything their qmldir files import or depend on."""
    found, waiting = set(), [module for module in modules if os.path.exists(qmldir(module))]
    while waiting:
        module = waiting.pop()
        if module in found or not os.path.exists(qmldir(module)):
            continue
        found.add(module)
        with open(qmldir(module), encoding="utf-8") as file:
            waiting += [words[1] for words in (line.split() for line in file)
                        if len(words) >= 2 and words[0] in ("import", "depends")]
    return found


def owning_package(path):
    owner = run(["dpkg-query", "-S", path])
    return owner.stdout.split(":")[0] if owner.returncode == 0 else None


def package_names(field):
    """Each dependency of a control field, alternatives as a set of names."""
    return [frozenset(re.sub(r"\s*\(.*?\)", "", name).strip() for name in entry.split("|"))
            for entry in field.replace("\n", " ").split(",") if entry.strip()]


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

    def loaded_at_start(self):
        """The modules the packaged program loads for its window and tabs
        (Qt's own controls import some that no page names)."""
        home = tempfile.mkdtemp(dir=self.folder)
        env = dict(os.environ, HOME=home, TOVELIN_DATA_DIR=os.path.join(home, "data"), QT_QPA_PLATFORM="offscreen",
                   QML_IMPORT_TRACE="1", TOVELIN_REPORT_FIRST_FRAME="1", TOVELIN_TIME_TAB_SWITCHES="1",
                   TOVELIN_QUIT_AFTER_FIRST_FRAME="1", TOVELIN_FPRINTD_BUS="unix:path=/nonexistent/tovelin-no-fprintd")
        start = subprocess.run([self.installed("usr/bin/tovelin")], env=env, text=True, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=120)
        self.assertEqual(start.returncode, 0, start.stderr[-3000:])
        self.assertIn("tab-switch 0", start.stdout)
        return {os.path.relpath(os.path.dirname(path), QML_DIR).replace(os.sep, ".")
                for path in re.findall(r'"(' + re.escape(QML_DIR) + r'/[^"]*/qmldir)"', start.stderr)}

    def test_depends_on_the_qml_modules_it_loads(self):
        imported = imported_modules(os.path.join(SOURCE, "resources", "qml"))
        unknown = sorted(module for module in imported if not os.path.exists(qmldir(module)) and not our_module(module))
        self.assertEqual(unknown, [], "imported, but neither built in nor installed")
        loaded = self.loaded_at_start()
        self.assertIn("QtQuick", loaded)
        needed = {module: owning_package(qmldir(module)) for module in system_modules(imported | loaded)}
        self.assertNotIn(None, needed.values(), needed)
        depends = run(["dpkg-deb", "-f", self.package, "Depends"]).stdout
        named = {name for entry in package_names(depends) for name in entry if name.startswith("qml6-module-")}
        self.assertEqual(sorted(named), sorted(set(needed.values())), f"the modules loaded: {needed}")

    def test_make_package_names_the_same_packages(self):
        self.assertTrue(CPACK_CONFIG and os.path.isfile(CPACK_CONFIG), "TOVELIN_CPACK_CONFIG names no file")
        with open(CPACK_CONFIG, encoding="utf-8") as file:
            config = dict(re.findall(r'set\((CPACK_DEBIAN_PACKAGE_\w+) "(.*?)"\)', file.read(), re.S))
        with open(os.path.join(SOURCE, "debian", "control"), encoding="utf-8") as file:
            program = file.read().split("\nPackage: tovelin\n", 1)[1]
        for field in ("Depends", "Recommends"):
            with self.subTest(field):
                value = re.search(rf"^{field}:(.*(?:\n[ \t].*)*)", program, re.M).group(1)
                # The rest of Depends is what the library scans add, in both builds alike.
                control = [entry for entry in package_names(value) if not any("${" in name for name in entry)]
                listed = package_names(config["CPACK_DEBIAN_PACKAGE_" + field.upper()])
                self.assertEqual(sorted(map(sorted, control)), sorted(map(sorted, listed)))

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
