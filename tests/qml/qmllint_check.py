#!/usr/bin/python3
"""Runs qmllint over every QML file of the interface and fails on a warning
that is not in the list of known ones.

The known list holds what Qt 6.4's qmllint cannot know: the back-end objects
are context properties, and some enums of its own modules it does not resolve.
Entries are "file: message" without line numbers, so moving code is no change.
Usage: qmllint_check.py QMLLINT BUILD_DIR SOURCE_DIR KNOWN_FILE [--update]
"""
import json
import os
import pathlib
import subprocess
import sys
import tempfile


def lint_import_folder(source_dir, folder):
    # The singletons are registered by URL at start; give qmllint a module for each.
    common = pathlib.Path(source_dir) / "resources/qml/common"
    for name in ("Constants", "VisualTimer"):
        module = pathlib.Path(folder) / name
        module.mkdir()
        (module / f"{name}.qml").symlink_to((common / f"{name}.qml").resolve())
        (module / "logic").symlink_to((common / "logic").resolve())
        (module / "qmldir").write_text(f"module {name}\nsingleton {name} 1.0 {name}.qml\n")


def run_qmllint(qmllint, build_dir, source_dir):
    gui = pathlib.Path(build_dir) / "resources/qml/gui"
    common = pathlib.Path(build_dir) / "resources/qml/common"
    files = sorted(str(p) for p in gui.glob("*.qml")) + sorted(str(p) for p in common.glob("*.qml"))
    with tempfile.TemporaryDirectory() as folder:
        lint_import_folder(source_dir, folder)
        report = pathlib.Path(folder) / "report.json"
        subprocess.run([qmllint, "-I", "/usr/lib/x86_64-linux-gnu/qt6/qml", "-I", folder,
                        "--resource", str(common / ".rcc/qmake_qml_common.qrc"),
                        "--resource", str(gui / ".rcc/qmake_qml_gui.qrc"),
                        "--json", str(report)] + files, capture_output=True, text=True)
        data = json.loads(report.read_text())
    found = set()
    for entry in data.get("files", []):
        if not entry.get("success", True) and not entry.get("warnings"):
            found.add(f"{os.path.basename(entry['filename'])}: could not be linted")
        for warning in entry.get("warnings", []):
            if warning.get("type") in ("critical", "warning"):
                found.add(f"{os.path.basename(entry['filename'])}: {warning['message'].splitlines()[0]}")
    return found


def main():
    qmllint, build_dir, source_dir, known_file = sys.argv[1:5]
    found = run_qmllint(qmllint, build_dir, source_dir)
    if "--update" in sys.argv:
        header = [line for line in pathlib.Path(known_file).read_text().splitlines() if line.startswith("#")]
        pathlib.Path(known_file).write_text("\n".join(header + sorted(found)) + "\n")
        return 0
    known = {line for line in pathlib.Path(known_file).read_text().splitlines() if line and not line.startswith("#")}
    new = sorted(found - known)
    for line in new:
        print("new qmllint warning:", line)
    gone = sorted(known - found)
    for line in gone:
        print("no longer seen (remove from the known list):", line)
    return 1 if new or not found and not known else 0


if __name__ == "__main__":
    sys.exit(main())
