"""Journeys with reminders on a desktop: with a tray, closing the window
leaves the program in the tray, whose menu opens the window again and quits;
without a tray, closing the window ends the program as before; the autostart
entry written and removed from the reminders page; a start in the background
that a later start brings forward with its startup id; a panel that comes
late (2 s, 15 s) or restarts still gets the icon."""
import os
import select
import shutil
import subprocess
import sys
import time
import unittest

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

from tovelin_driver import (EXECUTABLE, press_row, JourneyCase, JourneyError, Tovelin, close_window, wait_until,
                            window_property)

DESKTOP_ID = "com.harlenwick.Tovelin"
REMINDERS_ON = {"reminders/enabled": "true", "reminders/times": "19:00"}
MENU = ["Open Tovelin", "-", "How are you right now?", "I'm overwhelmed", "Communication cards", "Breathing exercise",
        "Visual timer", "Energy plan", "-", "Quit"]
TRAY_LOG = {"QT_LOGGING_RULES": "tovelin.tray.debug=true;tovelin.quickaction.debug=true"}
STARTUP_TIMEOUT = 30.0
# Long enough for a slow (sanitizer) build to start and close its window first.
TIMER_SECONDS = 10


def autostart_path(app):
    return os.path.join(app.environment["XDG_CONFIG_HOME"], "autostart", DESKTOP_ID + ".desktop")


def ended_by_itself(app):
    """The program ended as it should: no faults, and its folder goes."""
    app.assert_no_faults()
    app.closed = True
    shutil.rmtree(app.folder, ignore_errors=True)


def open_reminders_page(app):
    app.press(app.tab("More"))
    app.wait_headline("More")
    press_row(app, "Settings")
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
        ended_by_itself(app)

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


class FakeService:
    """A stand-in for a part of the desktop, a script beside this file, on the
    journey's session bus; it reports what it sees one line at a time."""

    def __init__(self, script, *arguments):
        self.process = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), script), *arguments],
                                        stdout=subprocess.PIPE, bufsize=0)
        self.received = b""
        if self.read_line() != "ready":
            raise JourneyError(f"{script} did not start")

    def read_line(self, timeout=STARTUP_TIMEOUT):
        # Unbuffered: a line already read ahead would not wake select again.
        deadline = time.monotonic() + timeout
        while b"\n" not in self.received:
            ready, _, _ = select.select([self.process.stdout], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(self.process.stdout.fileno(), 4096) if ready else b""
            if not chunk:
                raise JourneyError("the fake tray host said nothing")
            self.received += chunk
        line, _, self.received = self.received.partition(b"\n")
        return line.decode("utf-8").strip()

    def stop(self):
        self.process.terminate()
        self.process.wait(10)


class TrayMenu:
    """The tray icon's menu, exported by Qt over D-Bus (com.canonical.dbusmenu)."""

    def __init__(self, service):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        self.service = service
        reply = self.bus.call_sync(service, "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                                   GLib.Variant("(ss)", ("org.kde.StatusNotifierItem", "Menu")), None,
                                   Gio.DBusCallFlags.NONE, 5000, None)
        self.path = reply.unpack()[0]

    def layout(self):
        """The entries in their order: (number, label), a separator as "-"."""
        reply = self.bus.call_sync(self.service, self.path, "com.canonical.dbusmenu", "GetLayout",
                                   GLib.Variant("(iias)", (0, -1, [])), None, Gio.DBusCallFlags.NONE, 5000, None)
        _, (_, _, children) = reply.unpack()
        return [(number, "-" if properties.get("type") == "separator" else properties.get("label", ""))
                for number, properties, _ in children]

    def entries(self):
        return {label: number for number, label in self.layout()}

    def item_property(self, name):
        reply = self.bus.call_sync(self.service, "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                                   GLib.Variant("(ss)", ("org.kde.StatusNotifierItem", name)), None,
                                   Gio.DBusCallFlags.NONE, 5000, None)
        return reply.unpack()[0]

    def click_icon(self):
        self.bus.call_sync(self.service, "/StatusNotifierItem", "org.kde.StatusNotifierItem", "Activate",
                           GLib.Variant("(ii)", (0, 0)), None, Gio.DBusCallFlags.NONE, 5000, None)

    def choose(self, label):
        number = self.entries()[label]
        self.bus.call_sync(self.service, self.path, "com.canonical.dbusmenu", "Event",
                           GLib.Variant("(isvu)", (number, "clicked", GLib.Variant("i", 0), 0)), None,
                           Gio.DBusCallFlags.NONE, 5000, None)


class TrayJourneys(JourneyCase):
    def setUp(self):
        self.host = FakeService("fake_tray_host.py")
        self.addCleanup(self.host.stop)

    def test_closed_window_stays_in_the_tray(self):
        app = self.launch(settings=REMINDERS_ON, environment=TRAY_LOG)
        wait_until(lambda: "Closing the window keeps running in the tray" in app.output(),
                   what="the tray decision in the log")
        menu = TrayMenu(self.host.read_line())
        self.assertEqual([label for _, label in menu.layout()], MENU)
        self.assertEqual(menu.item_property("ToolTip")[2], "Tovelin")
        self.assertEqual(menu.item_property("Status"), "Active")
        # Not installed in the icon theme here: the pictures stand in.
        self.assertEqual(menu.item_property("IconName"), "")
        self.assertEqual(sorted(width for width, _, _ in menu.item_property("IconPixmap")), [16, 22, 32, 48, 64])
        pid = str(app.process.pid)

        close_window(app.window)
        wait_until(lambda: not visible_windows(pid), what="the window to close")
        menu.choose("Open Tovelin")
        app.window = wait_until(lambda: visible_windows(pid), what="the window from the tray")[0]
        self.assertIsNone(app.process.poll())

        close_window(app.window)
        wait_until(lambda: not visible_windows(pid), what="the window to close again")
        menu.choose("Quit")
        self.assertEqual(app.process.wait(STARTUP_TIMEOUT), 0, app.output())
        ended_by_itself(app)

    def test_without_reminders_closing_still_ends_the_program(self):
        app = self.launch(environment=TRAY_LOG)
        wait_until(lambda: "Closing the window quits" in app.output(), what="the tray decision in the log")
        self.assertNotIn("No system tray", app.output())
        close_window(app.window)
        self.assertEqual(app.process.wait(STARTUP_TIMEOUT), 0, app.output())
        ended_by_itself(app)


def wait_for_moment(moment):
    """The panel of these journeys comes at a set time after the start; that
    time is the situation itself, not a wait for a state."""
    delay = moment - time.monotonic()
    if delay > 0:
        time.sleep(delay)


class LatePanelJourneys(JourneyCase):
    def test_panel_two_seconds_late_and_restarting(self):
        started = time.monotonic()
        app = self.launch(settings=REMINDERS_ON, environment=TRAY_LOG)
        wait_until(lambda: "No system tray" in app.output(), what="the start without a tray")
        self.assertIn("Closing the window quits", app.output())
        wait_for_moment(started + 2)
        host = FakeService("fake_tray_host.py")
        self.addCleanup(lambda: host.stop())
        menu = TrayMenu(host.read_line())
        wait_until(lambda: "Closing the window keeps running in the tray" in app.output(),
                   what="the tray decision once the panel came")
        self.assertEqual([label for _, label in menu.layout()], MENU)

        # The panel restarts: the icon goes with it and comes back to the new one.
        host.stop()
        wait_until(lambda: "The panel's tray went away" in app.output(), what="the panel to go")
        # The decision is logged right after; the two lines may reach us apart.
        wait_until(lambda: app.output().rstrip().endswith("Closing the window quits"),
                   what="closing to quit again once the panel went")
        host = FakeService("fake_tray_host.py")
        menu = TrayMenu(host.read_line())
        wait_until(lambda: app.output().rstrip().endswith("Closing the window keeps running in the tray"),
                   what="the tray decision after the restart")

        pid = str(app.process.pid)
        close_window(app.window)
        wait_until(lambda: not visible_windows(pid), what="the window to close")
        menu.click_icon()
        app.window = wait_until(lambda: visible_windows(pid), what="the window from a click on the icon")[0]
        menu.choose("Quit")
        self.assertEqual(app.process.wait(STARTUP_TIMEOUT), 0, app.output())
        ended_by_itself(app)

    def test_background_start_with_the_panel_fifteen_seconds_late(self):
        # The start at login: no window, and the panel comes a good while later.
        started = time.monotonic()
        app = start_in_background()
        self.addCleanup(app.close)
        wait_until(lambda: "No system tray" in app.output(), what="the start without a tray")
        pid = str(app.process.pid)
        self.assertEqual(visible_windows(pid), [])
        wait_for_moment(started + 15)
        host = FakeService("fake_tray_host.py")
        self.addCleanup(host.stop)
        menu = TrayMenu(host.read_line())
        wait_until(lambda: "Closing the window keeps running in the tray" in app.output(),
                   what="the tray decision once the panel came")
        menu.choose("Open Tovelin")
        wait_until(lambda: visible_windows(pid), what="the window from the tray")
        menu.choose("Quit")
        self.assertEqual(app.process.wait(STARTUP_TIMEOUT), 0, app.output())
        ended_by_itself(app)


class NotificationJourneys(JourneyCase):
    def test_clicked_reminder_brings_the_closed_window_to_its_page(self):
        host = FakeService("fake_tray_host.py")
        self.addCleanup(host.stop)
        notifications = FakeService("fake_notification_service.py", "--token=journey-token-1")
        self.addCleanup(notifications.stop)
        end = int(time.time() * 1000) + TIMER_SECONDS * 1000
        settings = dict(REMINDERS_ON, **{"timer/total": TIMER_SECONDS, "timer/end": str(end), "timer/paused": 0,
                                         "timer/label": "Tea break"})
        app = self.launch(settings=settings, environment=TRAY_LOG)
        app.wait_headline("Tovelin")
        wait_until(lambda: "Closing the window keeps running in the tray" in app.output(),
                   what="the tray decision in the log")
        pid = str(app.process.pid)
        close_window(app.window)
        wait_until(lambda: not visible_windows(pid), what="the window to close")

        line = notifications.read_line(TIMER_SECONDS + 20)
        self.assertRegex(line, r"^notify \d+ The time is up: Tea break \| default Open open Open$")
        app.window = wait_until(lambda: visible_windows(pid), what="the window from the notification")[0]
        app.wait_headline("Visual timer")
        self.assertEqual(app.selected_tab(), "More")
        wait_until(lambda: "accepted timer" in app.output(), what="the quick action")
        # The token that the server sent with the click went to the window.
        wait_until(lambda: "activation token used" in app.output(), what="the token used")


    def test_clicked_tray_message_brings_the_window_to_its_page(self):
        # The service refuses our questions, so the reminder goes to the tray,
        # which shows it through the service in its own way.
        host = FakeService("fake_tray_host.py")
        self.addCleanup(host.stop)
        notifications = FakeService("fake_notification_service.py", "--no-capabilities")
        self.addCleanup(notifications.stop)
        end = int(time.time() * 1000) + TIMER_SECONDS * 1000
        settings = dict(REMINDERS_ON, **{"timer/total": TIMER_SECONDS, "timer/end": str(end), "timer/paused": 0,
                                         "timer/label": "Tea break"})
        app = self.launch(settings=settings, environment=TRAY_LOG)
        app.wait_headline("Tovelin")
        pid = str(app.process.pid)
        close_window(app.window)
        wait_until(lambda: not visible_windows(pid), what="the window to close")

        line = notifications.read_line(TIMER_SECONDS + 20)
        self.assertRegex(line, r"^notify \d+ The time is up: Tea break \|")
        app.window = wait_until(lambda: visible_windows(pid), what="the window from the tray message")[0]
        app.wait_headline("Visual timer")
        wait_until(lambda: "accepted timer" in app.output(), what="the quick action")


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
        # The window manager grants the focus to a window whose user time is that
        # of the click; the window's mapping writes Qt's own time first.
        wait_until(lambda: window_property(window, "_NET_WM_USER_TIME") == str(click_time), STARTUP_TIMEOUT,
                   f"the user time {click_time}")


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
