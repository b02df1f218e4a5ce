"""The sync password kept in the desktop's secret store: a real
gnome-keyring-daemon, unlocked as a log-in leaves it, on the journey's own
bus. The person ticks "Remember the password on this computer", the program
ends, and the next start syncs without asking; unticked, the store holds it
no more. The password is nowhere in the data folder in the clear. Where the
store's name answers nothing, the box cannot be ticked, says why, and sync
works with the password in memory."""
import glob
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from tovelin_driver import JourneyCase, JourneyError, open_from_more, press_row, states, takes_focus, wait_until

PASSWORD = "sync horse battery"
SERVICE = "com.harlenwick.Tovelin"
REMEMBER = "Remember the password on this computer"
TIMEOUT = 30.0


class Keyring:
    """gnome-keyring-daemon's Secret Service alone, its keyrings in a folder of its own."""

    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="tovelin-keyring-")
        os.mkdir(os.path.join(self.home, "run"), 0o700)
        self.environment = dict(os.environ, HOME=self.home, XDG_DATA_HOME=os.path.join(self.home, "data"),
                                XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                                XDG_RUNTIME_DIR=os.path.join(self.home, "run"))
        self.environment.pop("DISPLAY", None)
        self.process = subprocess.Popen(["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
                                        env=self.environment, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
        self.process.stdin.write(b"keyring of the journey")
        self.process.stdin.close()
        wait_until(self.answers, TIMEOUT, "gnome-keyring-daemon on the bus")

    def answers(self):
        if self.process.poll() is not None:
            raise JourneyError("gnome-keyring-daemon ended")
        result = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                                 "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        return "boolean true" in result.stdout

    def entries(self):
        """Each of the program's entries as (key, secret), read by libsecret's own tool."""
        result = subprocess.run(["secret-tool", "search", "--all", "--unlock", "server", SERVICE], env=self.environment,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        keys = re.findall(r"^attribute\.user = (.*)$", result.stdout, re.M)
        secrets = re.findall(r"^secret = (.*)$", result.stdout, re.M)
        return list(zip(keys, secrets))

    def stop(self):
        self.process.terminate()
        self.process.wait(10)
        shutil.rmtree(self.home, ignore_errors=True)


def files_holding(folder, text):
    found = []
    for root, _, names in os.walk(folder):
        for file_name in names:
            path = os.path.join(root, file_name)
            with open(path, "rb") as opened:
                if text.encode("utf-8") in opened.read():
                    found.append(path)
    return found


# Holds the secret store's name on the bus and answers no call, as a store that hangs or broke.
SILENT_STORE = """
from gi.repository import Gio, GLib
Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.secrets", 0, None, lambda *_: print("owned", flush=True), None)
GLib.MainLoop().run()
"""


class RememberedPasswordJourney(JourneyCase):
    def setUp(self):
        kept = tempfile.mkdtemp(prefix="tovelin-kept-")
        self.addCleanup(shutil.rmtree, kept, True)
        # Both starts use one data folder: the store keeps the password for that profile file.
        self.data_dir = os.path.join(kept, "data")
        os.mkdir(self.data_dir, 0o700)
        self.sync_folder = os.path.join(kept, "shared")
        os.mkdir(self.sync_folder)

    def start(self):
        app = self.launch(environment={"TOVELIN_DATA_DIR": self.data_dir})
        open_from_more(app, "Settings", "Settings")
        press_row(app, "Sync between computers")
        app.wait_headline("Sync between computers")
        return app

    def sync_files(self):
        return glob.glob(os.path.join(self.sync_folder, "tovelin-sync-*.json"))

    def start_keyring(self):
        self.keyring = Keyring()
        self.addCleanup(self.keyring.stop)

    def set_up_sync(self, app):
        app.press(app.find("check box", "Sync this profile"))
        folder = app.find("text", "Sync folder")
        app.set_focus(folder)
        app.type_text(self.sync_folder)
        app.press(app.find("push button", "Use this folder"))
        for field in ("Sync password", "Repeat the sync password"):
            app.set_focus(app.find("password text", re.escape(field), only_showing=False))
            app.type_text(PASSWORD)
        app.press(app.find("push button", "Set password", only_showing=False))
        app.find("label", re.escape("The sync password is set. It is kept only while Tovelin runs."))
        wait_until(self.sync_files, TIMEOUT, "this computer's sync file")

    def test_ticked_password_syncs_after_a_restart(self):
        self.start_keyring()
        app = self.start()
        self.set_up_sync(app)
        self.assertEqual(self.keyring.entries(), [])

        remember = app.find("check box", REMEMBER, only_showing=False)
        app.set_focus(remember)
        app.press(remember)
        app.find("label", re.escape("The sync password is set and kept in this computer's secret store."))
        entries = wait_until(self.keyring.entries, TIMEOUT, "the password in the secret store")
        self.assertEqual(len(entries), 1)
        key, secret = entries[0]
        self.assertEqual(secret, PASSWORD)
        self.assertIn(os.path.realpath(self.data_dir), key)
        app.close()
        self.assertEqual(files_holding(self.data_dir, PASSWORD), [])

        # The next start syncs by itself: its file comes back without a password typed.
        for path in self.sync_files():
            os.remove(path)
        again = self.start()
        wait_until(self.sync_files, TIMEOUT, "the sync file written at start")
        again.find("label", re.escape("The sync password is set and kept in this computer's secret store."))
        box = again.find("check box", REMEMBER, only_showing=False)
        self.assertIn("checked", states(box))
        again.find("label", "Last sync: .*", only_showing=False)
        self.assertEqual(again.find_all("label", "Please enter the sync password.*"), [])

        again.set_focus(box)
        again.press(box)
        wait_until(lambda: self.keyring.entries() == [], TIMEOUT, "the password to leave the secret store")
        again.find("label", re.escape("The sync password is set. It is kept only while Tovelin runs."))

    def test_without_an_answering_store_the_box_stays_off(self):
        silent = subprocess.Popen(["/usr/bin/python3", "-c", SILENT_STORE], stdout=subprocess.PIPE, text=True)
        self.addCleanup(silent.wait)
        self.addCleanup(silent.terminate)
        self.assertEqual(silent.stdout.readline().strip(), "owned")
        app = self.start()
        app.find("label", re.escape("No secret store answers on this desktop, so the password cannot be remembered."),
                 only_showing=False)
        box = app.find("check box", REMEMBER, only_showing=False)
        self.assertFalse(takes_focus(box))
        self.set_up_sync(app)
        self.assertNotIn("checked", states(box))
        self.assertEqual(app.find_all("label", "Please enter the sync password.*"), [])


if __name__ == "__main__":
    unittest.main()
