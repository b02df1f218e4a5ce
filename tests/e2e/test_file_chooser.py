"""Saving and opening a file as people do it: through the desktop's own
chooser where a portal runs (a stand-in portal on the journey's bus records
what it was asked), and through the program's own chooser elsewhere, by
keyboard and screen reader in the smallest window."""
import datetime
import json
import os
import re
import shutil
import tempfile
import unittest

from test_desktop_reminders import FakeService
from tovelin_driver import (JourneyCase, accessibility_problems, extents, field_text, file_name_field,
                            locale_environment, name, open_from_more, press_row, role, states, unnamed_controls, wait_until,
                            walk)

SMALLEST = (360, 520)


def backup_name():
    return f"Tovelin-Backup-{datetime.date.today().isoformat()}.json"


def start_plain_backup(app):
    """The backup page with the password switched off, then "Create backup"."""
    open_from_more(app, "Export & backup", "Export & backup")
    app.press(app.find("check box", r"Protect the backup with a password \(recommended\)"))
    app.press(app.find("push button", "Create backup"))


def dismiss(app, text):
    label = app.find("label", re.escape(text))
    app.press(app.find("push button", "OK", within=label.parent))
    app.wait_gone("label", re.escape(text))


def focused_name(app):
    focused = app.focused()
    return name(focused) if focused is not None else None


def is_backup(path):
    with open(path, encoding="utf-8") as backup:
        content = json.load(backup)
    return content.get("application") == "Tovelin" and "tables" in content


class OwnChooserJourneys(JourneyCase):
    """No portal on the bus: the program's own chooser."""

    def test_backup_saved_by_keyboard_in_the_smallest_window(self):
        app = self.launch(size=SMALLEST)
        os.mkdir(os.path.join(app.home, "Backups"))
        start_plain_backup(app)
        dialog = app.find("dialog", "Save backup")
        field = file_name_field(app, dialog)
        # The proposed name is there and the field has room for it.
        self.assertEqual(field_text(field), backup_name())
        wait_until(lambda: "focused" in states(field), what="focus in the name field")
        self.assertGreaterEqual(extents(field)[2], 250)
        x, y, width, height = extents(dialog)
        wx, wy, window_width, window_height = app._geometry()
        self.assertTrue(wx <= x and x + width <= wx + window_width and wy <= y and y + height <= wy + window_height,
                        f"the dialog {extents(dialog)} sticks out of the window {app._geometry()}")
        self.assertEqual(unnamed_controls(app), [])
        self.assertEqual(accessibility_problems(app), [])

        # Into a folder by its row and back up by Backspace, then in again.
        # Shift+Tab from the name field reaches the folder list, its first row takes the focus.
        app.key("shift+Tab")
        wait_until(lambda: focused_name(app) == "Backups, folder", what="focus on the folder row")
        app.key("Return")
        backups = os.path.join(app.home, "Backups")
        app.find("label", re.escape(f"Folder: {backups}"), within=dialog)
        app.key("BackSpace")
        app.find("label", re.escape(f"Folder: {app.home}"), within=dialog)
        wait_until(lambda: focused_name(app) == "Backups, folder", what="focus back on the folder left")
        app.key("Return")
        app.find("label", re.escape(f"Folder: {backups}"), within=dialog)

        # Return in the name field saves; the name lost its suffix and gets it back.
        app.set_focus(field)
        app.key("ctrl+a")
        app.type_text("Before the move")
        app.key("Return")
        app.wait_gone("dialog", "Save backup")
        dismiss(app, "The backup has been saved.")
        saved = os.path.join(backups, "Before the move.json")
        self.assertTrue(is_backup(saved))

        # The same name again asks before it replaces the file.
        app.press(app.find("push button", "Create backup"))
        dialog = app.find("dialog", "Save backup")
        field = file_name_field(app, dialog)
        app.set_focus(field)
        app.key("ctrl+a")
        app.type_text(saved)
        app.key("Return")
        question = app.find("dialog", r"Replace file\?")
        wait_until(lambda: focused_name(app) == "No", what="focus on No")
        app.press(app.find("push button", "Yes", within=question))
        dismiss(app, "The backup has been saved.")
        self.assertEqual(sorted(os.listdir(backups)), ["Before the move.json"])

    def test_backup_opened_from_its_row_and_a_cancelled_choice(self):
        app = self.launch(size=SMALLEST)
        start_plain_backup(app)
        file_name_field(app, app.find("dialog", "Save backup"))
        app.key("Return")
        dismiss(app, "The backup has been saved.")
        self.assertTrue(is_backup(os.path.join(app.home, backup_name())))

        app.press(app.find("push button", "Restore backup"))
        app.press(app.find("push button", "Yes", within=app.find("dialog", "Restore backup")))
        dialog = app.find("dialog", "Choose a backup")
        # Only backups are offered; the folder list has the focus.
        app.find("combo box", "File type", within=dialog)
        rows = [name(a) for _, a in walk(dialog) if role(a) == "list item"]
        self.assertIn(backup_name(), rows)
        self.assertEqual([r for r in rows if not r.endswith(", folder") and not r.endswith(".json")], [])
        app.press(app.find("list item", re.escape(backup_name()), within=dialog))
        app.wait_gone("dialog", "Choose a backup")
        dismiss(app, "The backup has been restored.")

        # Escape gives the choice up: nothing is read, nothing restored.
        app.press(app.find("push button", "Restore backup"))
        app.press(app.find("push button", "Yes", within=app.find("dialog", "Restore backup")))
        app.find("dialog", "Choose a backup")
        app.key("Escape")
        app.wait_gone("dialog", "Choose a backup")
        self.assertEqual(app.find_all("label", "The backup has been restored."), [])
        self.assertEqual(app.find_all("dialog"), [])

    def test_german_chooser_speaks_german(self):
        app = self.launch(size=SMALLEST, environment=locale_environment("de_DE.UTF-8"))
        app.press(app.tab("Mehr"))
        app.wait_headline("Mehr")
        press_row(app, "Export & Sicherung")
        app.wait_headline("Export & Sicherung")
        app.press(app.find("check box", r"Sicherung mit einem Passwort schützen \(empfohlen\)"))
        app.press(app.find("push button", "Sicherung erstellen"))
        dialog = app.find("dialog", "Sicherung speichern")
        field = file_name_field(app, dialog, "Dateiname")
        self.assertEqual(field_text(field), backup_name())
        for control in ("Nach oben zum übergeordneten Ordner", "Persönlicher Ordner", "Abbrechen", "Speichern"):
            app.find("push button", control, within=dialog)
        self.assertEqual(unnamed_controls(app), [])
        app.key("Escape")
        app.wait_gone("dialog", "Sicherung speichern")


class PortalJourneys(JourneyCase):
    """A portal on the bus: the desktop's chooser is asked, the program's own never shows."""

    def start_portal(self, *arguments):
        portal = FakeService("fake_file_chooser_portal.py", *arguments)
        self.addCleanup(portal.stop)
        return portal

    def question(self, portal):
        line = portal.read_line()
        while line.startswith("answered "):
            line = portal.read_line()
        return json.loads(line)

    def test_backup_saved_and_opened_through_the_desktop_chooser(self):
        chosen = tempfile.mkdtemp(prefix="tovelin-chosen-")
        self.addCleanup(shutil.rmtree, chosen, True)
        portal = self.start_portal(f"--save-into={chosen}", f"--open={chosen}/{backup_name()}")
        app = self.launch()
        start_plain_backup(app)
        asked = self.question(portal)
        self.assertEqual(asked["method"], "SaveFile")
        self.assertEqual(asked["title"], "Save backup")
        self.assertRegex(asked["parent_window"], r"^x11:[0-9a-f]+$")
        options = asked["options"]
        self.assertEqual(options["current_name"], backup_name())
        self.assertEqual(options["current_folder"], app.home)
        self.assertEqual(options["filters"], [["Tovelin backup", [[0, "*.json"]]]])
        self.assertEqual(options["accept_label"], "Save")
        self.assertTrue(asked["handle"].endswith("/" + options["handle_token"]))
        dismiss(app, "The backup has been saved.")
        self.assertTrue(is_backup(os.path.join(chosen, backup_name())))
        self.assertEqual(app.find_all("dialog", "Save backup"), [])

        app.press(app.find("push button", "Restore backup"))
        app.press(app.find("push button", "Yes", within=app.find("dialog", "Restore backup")))
        asked = self.question(portal)
        self.assertEqual(asked["method"], "OpenFile")
        self.assertEqual((asked["options"]["directory"], asked["options"]["multiple"]), (False, False))
        self.assertEqual(asked["options"]["filters"], [["Tovelin backup", [[0, "*.json"]]], ["All files", [[0, "*"]]]])
        dismiss(app, "The backup has been restored.")

    def test_cancel_in_the_desktop_chooser_saves_nothing(self):
        portal = self.start_portal("--cancel")
        app = self.launch()
        start_plain_backup(app)
        first = self.question(portal)
        self.assertEqual(first["method"], "SaveFile")
        self.assertEqual(portal.read_line(), "answered " + first["handle"])
        # Asked again: the first question is over, nothing was written.
        app.press(app.find("push button", "Create backup"))
        self.assertEqual(self.question(portal)["method"], "SaveFile")
        self.assertEqual(app.find_all("label", "The backup has been saved."), [])
        self.assertEqual(app.find_all("dialog", "Save backup"), [])
        self.assertFalse(any(f.endswith(".json") for _, _, files in os.walk(app.home) for f in files))

    def test_portal_without_a_chooser_leaves_it_to_the_own_one(self):
        self.start_portal("--no-chooser")
        app = self.launch()
        start_plain_backup(app)
        field = file_name_field(app, app.find("dialog", "Save backup"))
        self.assertEqual(field_text(field), backup_name())
        app.key("Escape")
        app.wait_gone("dialog", "Save backup")


if __name__ == "__main__":
    unittest.main()
