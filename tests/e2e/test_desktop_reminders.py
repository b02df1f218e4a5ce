"""Journeys with reminders on a desktop: without a tray, closing the window
ends the program as before; the autostart entry written and removed from the
reminders page; a start in the background that a later start brings forward
with its startup id."""
import os
import subprocess
import time
import unittest

from tovelin_driver import (EXECUTABLE, JourneyCase, JourneyError, Tovelin, close_window, wait_until,
                            window_property)

DESKTOP_ID = "com.harlenwick.Tovelin"
REMINDERS_ON = {"reminders/enabled": "true", "reminders/times": "19:00"}
TRAY_LOG = {"QT_LOGGING_RULES": "tovelin.tray.debug=true;tovelin.quickaction.debug=true"}
STARTUP_TIMEOUT = 30.0


def autostart_path(app):
    return os.path.join(app.environment["XDG_CONFIG_HOME"], "autostart", DESKTOP_ID + ".desktop")


def open_reminders_page(app):
    app.press(app.tab("More"))
    app.wait_headline("More")
    app.press(app.find("push button", "Settings"))
    app.wait_headline("Settings")
    app.press(app.find("push button", "Reminders"))
    app.wait_headline("Reminders")


class TraylessJourneys(JourneyCase):
    def test_closing_the_window_ends_the_program(self):
        app = self.launch(settings=REMINDERS_ON, environment=TRAY_LOG)
        app.wait_headline("Tovelin")
        wait_until(lambda: "Closing the window quits" in app.output(), what="the tray decision in the log")
        self.assertIn("No system tray", app.output())
        close_window(app.window)
        status = app.process.wait(STARTUP_TIMEOUT)
        self.assertEqual(status, 0, app.output())
        app.assert_no_faults()
        app.closed = True

    def test_start_at_login_writes_and_removes_the_entry(self):
        app = self.launch(settings=REMINDERS_ON)
        open_reminders_page(app)
        app.find(None, "On this system, reminders are shown via the tray icon.*")
        switch = app.find(None, "Start Tovelin in the tray when I log in")
        path = autostart_path(app)
        self.assertFalse(os.path.exists(path))

        app.press(switch)
        wait_until(lambda: os.path.exists(path), what="the autostart entry")
        validation = subprocess.run(["desktop-file-validate", path], text=True,
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.assertEqual(validation.returncode, 0, validation.stdout)
        self.assertEqual(validation.stdout.strip(), "")
        with open(path, encoding="utf-8") as entry:
            lines = entry.read().splitlines()
        self.assertIn(f"Exec={os.path.realpath(EXECUTABLE)} --background", lines)
        app.find(None, "The reminders are shown by your system, even when Tovelin is closed.*")

        app.press(switch)
        wait_until(lambda: not os.path.exists(path), what="the autostart entry to go")
        app.find(None, "On this system, reminders are shown via the tray icon.*")


class BackgroundJourneys(unittest.TestCase):
    def test_background_start_comes_forward_with_the_startup_id(self):
        app = start_in_background()
        self.addCleanup(app.close)
        pid = str(app.process.pid)
        self.assertEqual(visible_windows(pid), [])
        # The X server counts milliseconds on the monotonic clock; a launcher's
        # time is that of the click, here a moment ahead so that nothing in
        # between can be newer.
        click_time = int(time.monotonic() * 1000) + 5000
        token = f"launcher-4711-host-tovelin_TIME{click_time}"
        status, output = run_second_with(app, {"DESKTOP_STARTUP_ID": token}, "--open=plan")
        self.assertEqual(status, 0, output)
        window = wait_until(lambda: visible_windows(pid), STARTUP_TIMEOUT, "the window brought forward")[0]
        wait_until(lambda: "activation token used" in app.output(), what="the token used")
        # The window manager grants the focus to a window whose user time is that of the click.
        self.assertEqual(window_property(window, "_NET_WM_USER_TIME"), str(click_time))


def visible_windows(pid):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", pid], text=True,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return result.stdout.split()


class BackgroundTovelin(Tovelin):
    """Started with --background: there is no window and nothing on the
    accessibility bus to wait for, only the hand-over socket that the lock
    file names once the program listens."""

    def _wait_for_tree(self):
        lock = os.path.join(self.data_dir, "tovelin.lock")
        wait_until(lambda: self.process.poll() is not None or (os.path.exists(lock) and os.path.getsize(lock) > 0),
                   STARTUP_TIMEOUT, "the hand-over socket")
        if self.process.poll() is not None:
            raise JourneyError(f"tovelin ended with {self.process.returncode}:\n{self.output()}")

    def _wait_for_window(self):
        return None

    def current_page(self):
        return True


def start_in_background():
    return BackgroundTovelin.start(settings=REMINDERS_ON, arguments=("--background",), environment=TRAY_LOG)


def run_second_with(app, environment, *arguments):
    env = dict(app.environment)
    env.update(environment)
    result = subprocess.run([EXECUTABLE, *arguments], env=env, timeout=30, stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return result.returncode, result.stdout.decode("utf-8", "replace")


if __name__ == "__main__":
    unittest.main()
