#!/usr/bin/env python3
"""Fails when a project include does not name its folder below src/, or when a
folder of src/ includes a folder above it in LAYERS.

Usage: layers_check.py SOURCE_DIR
"""

import pathlib
import re
import sys

# Lowest first; a folder may include its own headers and those of the folders before it.
LAYERS = [
    # The application's identity, the data folder, private files and the encryption
    # primitives: what every layer above needs, knowing none of them.
    "foundation",
    # The profile database and its backups, on the primitives alone.
    "database",
    # The share page, the data export and the app lock: files and access built on the
    # database's records.
    "security",
    # Statistics and reports computed from the database's records.
    "insights",
    # Profiles, reminders and the desktop, which switch and read the profile database.
    "platform",
    # The start-up and the settings store, which wire every back-end object together.
    "app",
]

# Headers the build writes; they belong to no folder.
GENERATED = re.compile(r"\.moc$|^moc_|^ui_")
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
SOURCE_SUFFIXES = {".cpp", ".h"}


def project_include(match):
    """The include's text when it may name a project header, else None."""
    quoted, angled = match.group(1), match.group(2)
    if quoted is not None:
        return quoted
    # <folder/Name.h> reaches the same header as the quoted form.
    if angled.split("/")[0] in LAYERS:
        return angled
    return None


def headers_by_name(src):
    names = {}
    for path in src.glob("*/*.h"):
        names.setdefault(path.name, []).append(path.parent.name)
    return names


def check_source(path, root, src, names, problems):
    in_src = src in path.parents
    folder = path.relative_to(src).parts[0] if in_src else None
    if in_src and folder not in LAYERS:
        problems.append(f"{path.relative_to(root)}: folder '{folder}' has no place in LAYERS")
        return
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        included = match and project_include(match)
        if not included or GENERATED.search(included):
            continue
        where = f"{path.relative_to(root)}:{number}"
        parts = included.split("/")
        if len(parts) == 1:
            if in_src or included in names:
                folders = names.get(included, ["<folder>"])
                problems.append(f'{where}: include "{included}" without its folder, write "{folders[0]}/{included}"')
            continue
        if parts[0] not in LAYERS:
            if in_src:
                problems.append(f'{where}: include "{included}" names no folder of src/')
            continue
        if not (src / included).is_file():
            problems.append(f'{where}: include "{included}" names no header below src/')
            continue
        if in_src and LAYERS.index(parts[0]) > LAYERS.index(folder):
            problems.append(f'{where}: {folder} includes "{included}" from {parts[0]}, a layer above it')


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = pathlib.Path(sys.argv[1]).resolve()
    src = root / "src"
    names = headers_by_name(src)
    problems = []
    for top in ("src", "tests", "bench"):
        for path in sorted((root / top).rglob("*")):
            # Installed tools of the browser tests bring C sources of their own.
            if path.suffix in SOURCE_SUFFIXES and path.is_file() and "node_modules" not in path.parts:
                check_source(path, root, src, names, problems)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layers")
        return 1
    checked = ", ".join(LAYERS)
    print(f"Includes name their folder; layers hold: {checked}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
