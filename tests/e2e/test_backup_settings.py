"""Settings that follow a person through restarts and profiles, and their
data carried out and back: a theme, a second profile, an encrypted backup
restored after a wrong password, and a data export for professionals that
opens with the back end's own envelope."""
import base64
import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zlib

from tovelin_driver import (SOURCE_DIR, JourneyCase, field_text, open_from_more, open_in_dialog, press_row, save_in_dialog,
                            wait_until)

sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "security"))
import envelope_peer  # noqa: E402  the independent reader of the encrypted envelope

OUTPUT_DIR = os.environ.get("TOVELIN_SCREENSHOT_DIR",
                            os.path.join(SOURCE_DIR, "build", "test-output", "screenshots"))
BACKGROUND = {"light": "#F5F4F0", "dark": "#121214"}
PASSWORD = "correct horse battery"


def pixel(app, x, y):
    """The colour of one pixel of the window, as #RRGGBB."""
    result = subprocess.run(["import", "-window", app.window, "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-"],
                            check=True, stdout=subprocess.PIPE, text=True)
    return result.stdout.split()[-2][:7].upper() if "#" in result.stdout else result.stdout


def page_background(app):
    # Left of the page's padding, below the header: nothing but the page.
    return pixel(app, 4, 300)


def dismiss_message(app, text, pattern=False):
    """Waits for the message dialog with this text (or pattern) and presses its OK."""
    wanted = text if pattern else re.escape(text)
    label = app.find("label", wanted)
    dialog = label.parent
    app.press(app.find("push button", "OK", within=dialog))
    app.wait_gone("label", wanted)


def open_setting(app, row, headline):
    open_from_more(app, "Settings", "Settings")
    press_row(app, row)
    return app.wait_headline(headline)


def open_envelope(outer, password):
    answer = envelope_peer.open_envelope({"envelope": outer["encryption"], "password": password})
    if not answer["ok"]:
        return None
    packed = base64.b64decode(answer["plaintext"])
    # Qt's framing: four bytes of length before the zlib stream.
    plain = zlib.decompress(packed[4:])
    assert int.from_bytes(packed[:4], "big") == len(plain)
    return json.loads(plain)


class BackupSettingsJourneys(JourneyCase):
    def test_dark_theme_applies_at_once_and_stays(self):
        app = self.launch(settings={"display/theme": "light"})
        self.assertEqual(page_background(app), BACKGROUND["light"])
        open_setting(app, "Display & accessibility", "Display")
        colours = app.find("combo box", "Colors")
        app.set_focus(colours)
        app.key("Down")  # Light -> Dark
        wait_until(lambda: page_background(app) == BACKGROUND["dark"], what="the dark palette")
        self.assertEqual(app.settings().get("display/theme"), "dark")

        kept = tempfile.mkdtemp(prefix="tovelin-kept-")
        self.addCleanup(shutil.rmtree, kept, True)
        shutil.copytree(app.data_dir, os.path.join(kept, "data"))
        app.close()
        again = self.launch(prepare=lambda data: shutil.copytree(os.path.join(kept, "data"), data, dirs_exist_ok=True))
        again.wait_headline("Tovelin")
        self.assertEqual(page_background(again), BACKGROUND["dark"])

    def test_second_profile_switch_and_back(self):
        app = self.launch()
        open_from_more(app, "Profiles", "Profiles")
        app.press(app.find("push button", "Add profile"))
        dialog = app.find("dialog", "New profile")
        field = app.find("text", "Name of the profile", within=dialog)
        app.set_focus(field)
        for typed, message in (("   ", "Please enter a name."), ("x" * 41, "Please choose a shorter name (at most 40 characters)."),
                               ("ME", "This name already exists.")):
            app.key("ctrl+a")
            app.type_text(typed)
            app.find("label", re.escape(message), within=dialog)
            app.press(app.find("push button", "Save", within=dialog))
            app.find("label", re.escape(message), within=dialog)
            app.set_focus(field)
        self.assertEqual(app.settings()["profiles/ids"], "default")
        app.key("ctrl+a")
        app.type_text("Kim")
        app.wait_gone("label", "This name already exists.", within=dialog)
        app.press(app.find("push button", "Save", within=dialog))
        app.wait_gone("dialog", "New profile")

        app.press(app.find("push button", "Kim"))
        app.press(app.find("menu item", "Switch to this profile"))
        app.press(app.find("push button", "Yes"))
        app.wait_headline("Tovelin")
        app.find("label", "Profile: Kim", within=app.header())
        kim = app.settings()["profiles/current"]
        self.assertNotEqual(kim, "default")

        open_from_more(app, "Profiles", "Profiles")
        app.find("push button", r"Kim \(current\)")
        app.press(app.find("push button", "Me"))
        app.press(app.find("menu item", "Switch to this profile"))
        app.press(app.find("push button", "Yes"))
        app.wait_headline("Tovelin")
        app.find("label", "Profile: Me", within=app.header())
        self.assertEqual(app.settings()["profiles/current"], "default")

    def test_encrypted_backup_comes_back_after_a_wrong_password(self):
        app = self.launch()
        open_from_more(app, "Export & backup", "Export & backup")
        app.set_focus(app.find("password text"))
        app.type_text(PASSWORD)
        app.press(app.find("push button", "Create backup"))
        path = save_in_dialog(app, "Save backup")
        dismiss_message(app, "The backup has been saved.")
        self.assertEqual(os.path.basename(path), f"Tovelin-Backup-{datetime.date.today().isoformat()}.json")
        with open(path, encoding="utf-8") as backup:
            outer = json.load(backup)
        self.assertEqual((outer["application"], outer["type"]), ("Tovelin", "backup"))
        self.assertIsNone(open_envelope(outer, "not it"))
        self.assertIn("tables", open_envelope(outer, PASSWORD))

        open_setting(app, "Moods, scales & triggers", "Tracking")
        app.set_focus(app.find("text", "New trigger", only_showing=False))
        app.type_text("Sirens")
        app.press(app.find("push button", "Add trigger", only_showing=False))
        app.find("push button", "Sirens", only_showing=False)

        open_from_more(app, "Export & backup", "Export & backup")
        app.press(app.find("push button", "Restore backup"))
        app.press(app.find("push button", "Yes", within=app.find("dialog", "Restore backup")))
        open_in_dialog(app, "Choose a backup", path)
        asking = app.find("dialog", "Password of the backup")
        app.set_focus(app.find("password text", "Password of the backup", within=asking))
        app.type_text("wrong password")
        app.key("Return")
        app.find("label", re.escape("The password is not correct or the file is damaged."), within=asking)
        os.makedirs(OUTPUT_DIR, exist_ok=True)
        app.screenshot(os.path.join(OUTPUT_DIR, "backup-password-again-light-360x520.png"))
        app.type_text(PASSWORD)
        app.key("Return")
        dismiss_message(app, "The backup has been restored.")
        app.wait_gone("dialog", "Password of the backup")

        open_setting(app, "Moods, scales & triggers", "Tracking")
        app.find("push button", "Volume", only_showing=False)
        self.assertEqual(app.find_all("push button", "Sirens", only_showing=False), [])

    def test_data_export_opens_with_the_back_ends_reader(self):
        app = self.launch()
        open_from_more(app, "Data for professionals", "Data for professionals")
        password = field_text(app.find("text", "Password", only_showing=False))
        self.assertGreaterEqual(len(password), 8)
        app.set_focus(app.find("text", r"Name in the file \(optional\)", only_showing=False))
        app.type_text("  Kim ")
        app.press(app.find("push button", "Create protected file", only_showing=False))
        path = save_in_dialog(app, "Save protected file")
        dismiss_message(app, f"The file was created. Tell the password separately: {password}")
        today = datetime.date.today()
        start = today - datetime.timedelta(days=89)
        self.assertEqual(os.path.basename(path), f"Tovelin-{start.isoformat()}-{today.isoformat()}.tovelin")
        with open(path, encoding="utf-8") as created:
            outer = json.load(created)
        self.assertEqual((outer["application"], outer["type"], outer["compression"]), ("Tovelin", "data-export", "zlib"))
        self.assertIsNone(open_envelope(outer, password + "x"))
        payload = open_envelope(outer, password)
        self.assertEqual((payload["from"], payload["to"], payload["name"]), (start.isoformat(), today.isoformat(), "Kim"))
        self.assertNotIn("_", payload["language"])
        for section in ("moods", "triggers", "activities", "energyBudget"):
            self.assertIn(section, payload)
        for absent in ("routines", "aboutMe"):
            self.assertNotIn(absent, payload)

        # The program's own viewer opens the file as its recipient would.
        kept = tempfile.mkdtemp(prefix="tovelin-kept-")
        self.addCleanup(shutil.rmtree, kept, True)
        copy = shutil.copy(path, kept)
        app.close()
        viewer = self.launch(arguments=["--view", copy])
        viewer.wait_headline("Open file")
        viewer.set_focus(viewer.find("password text"))
        viewer.type_text(password)
        viewer.key("Return")
        viewer.wait_headline("Shared entries")
        viewer.find("label", "Kim")


if __name__ == "__main__":
    unittest.main()
