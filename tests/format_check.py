#!/usr/bin/env python3
"""Fails when a C++ file of the tree differs from what `make format` writes.

Usage: format_check.py SOURCE_DIR
"""

import pathlib
import shutil
import subprocess
import sys

FOLDERS = ["src", "tests", "bench"]


def sources(root):
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".cpp", ".h") and path.is_file():
                yield path


def main():
    root = pathlib.Path(sys.argv[1])
    tool = shutil.which("clang-format")
    if tool is None:
        print("clang-format is not installed (scripts/setup-debian.sh installs it)")
        return 1
    files = [str(path) for path in sources(root)]
    if not files:
        print("no C++ files found below", root)
        return 1
    result = subprocess.run([tool, "--dry-run", "--Werror", "--style=file", *files],
                            capture_output=True, text=True, cwd=root)
    if result.returncode != 0:
        unformatted = sorted({line.split(":")[0] for line in result.stderr.splitlines() if ": error:" in line})
        print("not formatted; run `make format`:")
        print("\n".join(unformatted) if unformatted else result.stderr)
        return 1
    print(f"{len(files)} files formatted")
    return 0


if __name__ == "__main__":
    sys.exit(main())
