"""Files a person might pick by mistake when restoring, and a folder the
backup cannot be written to: each gets its message, nothing of the profile
changes and nothing is reported as done."""
import json
import os
import random
import sqlite3
import stat
import tempfile
import unittest
from unittest import mock

import tovelin_driver
from tovelin_driver import JourneyCase, open_in_dialog, save_in_dialog
from test_backup_settings import dismiss_message
from tovelin_driver import open_from_more

NOT_VALID = "The file is not a valid Tovelin backup."


def profile_rows(data_dir):
    """Every row of every table of the default profile, read beside the program."""
    with sqlite3.connect(f"file:{os.path.join(data_dir, 'tovelin.sqlite')}?mode=ro", uri=True) as db:
        tables = [row[0] for row in db.execute("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")]
        return {table: sorted(map(repr, db.execute(f'SELECT * FROM "{table}"'))) for table in tables}


def write(path, content):
    with open(path, "wb") as out:
        out.write(content)
    return path


def huge_foreign_json(path, megabytes=100):
    """Another program's JSON of 100 MB, written in pieces."""
    with open(path, "wb") as out:
        out.write(b'{"name": "photo-library", "items": [')
        piece = b'{"file": "IMG_0001.jpg", "tags": ["holiday", "beach"], "size": 123456},' * 1000
        while out.tell() < megabytes * 1024 * 1024:
            out.write(piece)
        out.write(b'{}]}')
    return path


class BadBackupFileJourneys(JourneyCase):
    def restore(self, app, path):
        app.press(app.find("push button", "Restore backup"))
        app.press(app.find("push button", "Yes", within=app.find("dialog", "Restore backup")))
        # The program reads and checks 100 MB before it answers again; longer
        # under the sanitizers.
        open_in_dialog(app, "Choose a backup", path, timeout=120)

    def test_wrong_files_change_nothing(self):
        app = self.launch()
        open_from_more(app, "Export & backup", "Export & backup")
        app.press(app.find("check box", r"Protect the backup with a password \(recommended\)"))
        app.press(app.find("push button", "Create backup"))
        good = save_in_dialog(app, "Save backup")
        dismiss_message(app, "The backup has been saved.")
        with open(good, "rb") as backup:
            text = backup.read()
        folder = app.home
        damaged = bytearray(text)
        middle = len(damaged) // 2
        damaged[middle:middle + 40] = b"\x00\xff" * 20
        # A second card with the first one's uuid passes every check but the
        # database's own, half way through the restore.
        half_way = json.loads(text)
        twin = dict(half_way["tables"]["cards"][0])
        del twin["id"]
        half_way["tables"]["cards"].append(twin)
        cases = [
            ("empty", write(os.path.join(folder, "empty.json"), b""), "Could not read the file."),
            ("binary", write(os.path.join(folder, "photo.json"), random.Random(7).randbytes(64 * 1024)), NOT_VALID),
            ("another program's JSON", write(os.path.join(folder, "package.json"),
                                             b'{"name": "my-app", "version": "1.0.0", "tables": {"a": []}}'), NOT_VALID),
            ("damaged", write(os.path.join(folder, "damaged.json"), bytes(damaged)), NOT_VALID),
            ("cut off", write(os.path.join(folder, "cut.json"), text[:len(text) // 3]), NOT_VALID),
            ("huge", huge_foreign_json(os.path.join(folder, "huge.json")), NOT_VALID),
            ("fails half way", write(os.path.join(folder, "half-way.json"), json.dumps(half_way).encode()),
             "Could not restore table cards: .*"),
        ]
        before = profile_rows(app.data_dir)
        for case, path, message in cases:
            with self.subTest(case=case):
                self.restore(app, path)
                dismiss_message(app, message, pattern=message.endswith(".*"))
                self.assertEqual(app.find_all("label", "The backup has been restored."), [])
                self.assertEqual(profile_rows(app.data_dir), before)
                app.wait_headline("Export & backup")

    def test_folder_without_write_permission_reports_failure(self):
        # Root writes anywhere; the program runs without that right, as a person's would.
        wrapper_dir = tempfile.mkdtemp(prefix="tovelin-wrapper-")
        self.addCleanup(lambda: (os.remove(os.path.join(wrapper_dir, "tovelin")), os.rmdir(wrapper_dir)))
        wrapper = os.path.join(wrapper_dir, "tovelin")
        with open(wrapper, "w") as script:
            script.write("#!/bin/sh\nexec setpriv --bounding-set -dac_override,-dac_read_search "
                         f"'{tovelin_driver.EXECUTABLE}' \"$@\"\n")
        os.chmod(wrapper, stat.S_IRWXU)
        with mock.patch.object(tovelin_driver, "EXECUTABLE", wrapper):
            app = self.launch()
        locked = os.path.join(app.home, "locked")
        os.mkdir(locked, 0o555)
        self.addCleanup(os.chmod, locked, 0o755)
        open_from_more(app, "Export & backup", "Export & backup")
        app.press(app.find("check box", r"Protect the backup with a password \(recommended\)"))
        app.press(app.find("push button", "Create backup"))
        save_in_dialog(app, "Save backup", "locked/Tovelin-Backup.json")
        dismiss_message(app, "Could not create the backup.")
        self.assertEqual(os.listdir(locked), [])
        self.assertEqual(app.find_all("label", "The backup has been saved."), [])


if __name__ == "__main__":
    unittest.main()
