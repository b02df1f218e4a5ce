"""The lock screen with a fingerprint reader, through fprintd's interface on
the journey's own bus (a stand-in daemon that the journey makes answer):
a match unlocks; no match, a disconnected reader, a busy reader and a daemon
that goes away mid-verify leave the lock as it was with the reason shown, and
the PIN still opens it; the reader asks again and then matches; a reader
that the daemon hands over only after the PIN opened the lock goes back to
it; without a device or an enrolled finger there is no fingerprint button at
all; and the button is in sight in the smallest window."""
import os
import select
import subprocess
import sys
import time
import unittest

from test_help_and_lock import PIN, enter_pin, open_app_lock_settings, pin_settings, still_locked, wait_locked, \
    wait_unlocked
from tovelin_driver import SOURCE_DIR, JourneyCase, JourneyError, extents, name, states

BUTTON = "Use fingerprint"
LOG = {"QT_LOGGING_RULES": "tovelin.fprintd.debug=true"}
TIMEOUT = 30.0
EMERGENCY = ("I'm overwhelmed", "Communication cards")
OUTPUT_DIR = os.environ.get("TOVELIN_SCREENSHOT_DIR", os.path.join(SOURCE_DIR, "build", "test-output", "screenshots"))


class StandIn:
    """A stand-in daemon of this folder: what it was asked, one line at a
    time, and what it should answer, one line at a time."""

    def __init__(self, script, *options, environment=None):
        self.process = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), script), *options],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0,
                                        env=dict(os.environ, **(environment or {})))
        self.received = b""
        if self.read_line() != "ready":
            raise JourneyError(f"{script} did not start")

    def read_line(self, timeout=TIMEOUT):
        # Unbuffered: a line already read ahead would not wake select again.
        deadline = time.monotonic() + timeout
        while b"\n" not in self.received:
            ready, _, _ = select.select([self.process.stdout], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(self.process.stdout.fileno(), 4096) if ready else b""
            if not chunk:
                raise JourneyError("the stand-in said nothing more")
            self.received += chunk
        line, _, self.received = self.received.partition(b"\n")
        return line.decode("utf-8").strip()

    def rest(self):
        """Everything it said after the last line read, once it has ended."""
        return (self.received + self.process.stdout.read()).decode("utf-8").strip()

    def expect(self, *lines):
        for line in lines:
            got = self.read_line()
            if got != line:
                raise JourneyError(f"it was asked {got!r}, not {line!r}")

    def answer(self, line):
        self.process.stdin.write(line.encode("utf-8") + b"\n")
        self.process.stdin.flush()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(10)


class FakeFprintd(StandIn):
    """The stand-in fprintd: the reader's answers are its verify statuses."""

    def __init__(self, *options):
        super().__init__("fake_fprintd.py", *options)


class FingerprintJourneys(JourneyCase):
    def start(self, *options, settings=None):
        daemon = FakeFprintd(*options)
        self.addCleanup(daemon.stop)
        environment = dict(LOG, TOVELIN_FPRINTD_BUS=os.environ["DBUS_SESSION_BUS_ADDRESS"])
        app = self.launch(settings=pin_settings(PIN, **{"lock/biometric": "true"}, **(settings or {})),
                          environment=environment)
        wait_locked(app)
        return daemon, app

    def assert_locked_saying(self, app, message):
        app.find(None, message)
        still_locked(app)

    def test_match_unlocks_and_the_settings_offer_the_fingerprint(self):
        daemon, app = self.start()
        # The lock screen asks once by itself.
        daemon.expect("claim", "verify-start any")
        daemon.answer("verify-match")
        wait_unlocked(app)
        daemon.expect("verify-stop", "release")
        page = open_app_lock_settings(app)
        app.find("check box", "Unlock with fingerprint", within=page)

    def test_no_match_then_asked_again_then_a_match(self):
        daemon, app = self.start()
        daemon.expect("claim", "verify-start any")
        daemon.answer("verify-no-match")
        self.assert_locked_saying(app, "The fingerprint did not match.")
        daemon.expect("verify-stop", "release")
        # No second prompt by itself: the next request is the person's.
        app.press(app.find("push button", BUTTON))
        daemon.expect("claim", "verify-start any")
        daemon.answer("verify-retry-scan")
        self.assert_locked_saying(app, "Please put your finger on the reader again.")
        daemon.answer("verify-match")
        wait_unlocked(app)

    def test_a_reader_claimed_after_the_pin_opened_the_lock_goes_back(self):
        daemon, app = self.start("--hold-claim")
        daemon.expect("claim")
        enter_pin(app, PIN)
        wait_unlocked(app)
        daemon.answer("answer-claim")
        daemon.expect("release")

    def test_failures_leave_the_lock_and_the_pin_opens_it(self):
        for case, options, answer, message in (
                ("disconnected", (), "verify-disconnected", "The fingerprint reader was disconnected."),
                ("daemon gone mid-verify", (), "quit", "The fingerprint service stopped."),
                ("busy", ("--busy",), None, "The fingerprint reader is in use by another program.")):
            with self.subTest(case):
                daemon, app = self.start(*options)
                daemon.expect("claim")
                if answer:
                    daemon.expect("verify-start any")
                    daemon.answer(answer)
                self.assert_locked_saying(app, message)
                app.find("push button", BUTTON)
                enter_pin(app, PIN)
                wait_unlocked(app)
                app.close()
                daemon.stop()

    def test_the_button_is_in_sight_in_the_smallest_window(self):
        # At the usual text size without scrolling; at the largest, the first
        # Tab stop after the PIN's brings it into sight.
        os.makedirs(OUTPUT_DIR, exist_ok=True)
        for scale, tabs in (("1.0", 0), ("1.7", 30)):
            with self.subTest(text_scale=scale):
                daemon, app = self.start(settings={"display/font_scale": scale})
                try:
                    app.resize(360, 520)
                    button = app.find("push button", BUTTON)
                    self.tab_to(app, button, tabs)
                    app.screenshot(os.path.join(OUTPUT_DIR, f"lock-fingerprint-{scale}-360x520.png"))
                    self.assert_in_sight(app, button)
                finally:
                    app.close()
                    daemon.stop()

    def tab_to(self, app, button, tabs):
        focus = app.focused()
        self.assertNotEqual(name(focus), BUTTON, "the PIN comes first")
        for _ in range(tabs):
            if "focused" in states(button):
                return
            self.assertNotIn(name(focus), EMERGENCY, "Tab reached emergency help before the button")
            app.key("Tab")
            focus = app.wait_focus_moves(focus)
        if tabs:
            self.assertIn("focused", states(button), f"{tabs} Tab presses did not reach the button")

    def assert_in_sight(self, app, button):
        """Inside the window and above emergency help, which covers the bottom."""
        left, top, width, _ = app._geometry()
        x, y, w, h = extents(button)
        emergency_top = extents(app.find("label", "Without PIN"))[1]
        self.assertTrue(left <= x and x + w <= left + width and top <= y and y + h <= emergency_top,
                        f"the button at {x - left},{y - top} {w}x{h} is out of sight "
                        f"(emergency help from {emergency_top - top})")

    def test_no_device_or_no_finger_means_no_fingerprint_button(self):
        for case in ("--no-device", "--no-fingers"):
            with self.subTest(case):
                daemon, app = self.start(case)
                self.assertEqual(app.find_all("push button", BUTTON), [])
                enter_pin(app, PIN)
                wait_unlocked(app)
                page = open_app_lock_settings(app)
                app.find(None, "Biometric unlock is not available on this device.", within=page)
                self.assertEqual(app.find_all("check box", "Unlock with fingerprint"), [])
                app.close()
                daemon.stop()
                self.assertEqual(daemon.rest(), "", "the reader was claimed")


if __name__ == "__main__":
    unittest.main()
