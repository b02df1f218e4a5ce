#!/usr/bin/env python3
"""Checks the German translation against the program's sources.

lupdate reads the sources into a copy of resources/translations/app_de.ts
(the real file is never touched). The check fails when a text has no German
translation (unfinished or empty), when a translation drops or adds a
placeholder (%1 ... %99, %L1, %n), or when a text with %n has no plural forms. Texts that wait in german.json at the root
of the tree, to be merged into app_de.ts, count as translated.

    check_translations.py LUPDATE SOURCE_DIR
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n)")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text or ""))


def run_lupdate(lupdate, source_dir, ts_copy):
    result = subprocess.run([lupdate, "-locations", "none", "src", "resources/qml", "-ts", ts_copy],
                            cwd=source_dir, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode != 0:
        raise SystemExit(f"lupdate failed:\n{result.stdout}")


def pending_translations(source_dir):
    path = os.path.join(source_dir, "german.json")
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as pending:
        return json.load(pending)


def forms(message, pending):
    """The German forms of a message; a text waiting in german.json is used
    when the file has none yet."""
    translation = message.find("translation")
    kind = translation.get("type") if translation is not None else "unfinished"
    if message.get("numerus") == "yes":
        texts = [form.text or "" for form in translation.findall("numerusform")]
    else:
        texts = [translation.text or ""] if translation is not None else [""]
    finished = kind not in ("unfinished",) and all(t.strip() for t in texts)
    if not finished:
        waiting = pending.get(message.findtext("source"))
        if waiting:
            return (waiting if isinstance(waiting, list) else [waiting]), True
    return texts, finished


def problems(ts_path, pending):
    found = []
    tree = ET.parse(ts_path)
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("vanished", "obsolete"):
                continue  # no longer in the sources
            source = message.findtext("source") or ""
            where = f"{name}: {source!r}"
            if "%n" in source and message.get("numerus") != "yes":
                found.append(f"a count without plural forms: {where}")
                continue
            texts, finished = forms(message, pending)
            if not finished:
                found.append(f"no German translation: {where}")
                continue
            expected = placeholders(source)
            for text in texts:
                got = placeholders(text)
                # A plural's forms all carry the count; a %n source needs it in each form.
                if message.get("numerus") == "yes" and "%n" not in expected:
                    expected = sorted(expected + ["%n"])
                if got != expected:
                    found.append(f"placeholders {got} instead of {expected} in {text!r} for {where}")
    return found


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    lupdate, source_dir = sys.argv[1], os.path.abspath(sys.argv[2])
    folder = tempfile.mkdtemp(prefix="tovelin-translations-")
    try:
        ts_copy = os.path.join(folder, "app_de.ts")
        shutil.copyfile(os.path.join(source_dir, "resources", "translations", "app_de.ts"), ts_copy)
        run_lupdate(lupdate, source_dir, ts_copy)
        found = problems(ts_copy, pending_translations(source_dir))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    for line in found:
        print(line)
    print(f"{len(found)} problem(s) in the German translation")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
