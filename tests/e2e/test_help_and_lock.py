"""Help in a hard moment and the app lock, as a person with a screen reader,
a keyboard or a mouse meets them: breathing from a quick action, a card read
aloud, a PIN that survives a restart, wrong PINs and the wait, emergency help
on the lock screen, and an action that waits for the unlock."""
import base64
import hashlib
import os
import re
import resource
import time
import unittest

from tovelin_driver import JourneyCase, description, find_all, open_from_more, extents, name, states, wait_until, walk, xdotool

PIN = "2468"
LOCKED = "Tovelin is locked"


def pin_settings(pin, salt=None, **extra):
    """The settings of a lock in force with this PIN, stored as the program stores it."""
    salt = os.urandom(16) if salt is None else salt
    digest = pin.encode("utf-8") + salt
    for _ in range(20000):
        digest = hashlib.sha256(digest + salt).digest()
    settings = {"lock/enabled": "true",
                "lock/salt": f"@ByteArray({base64.b64encode(salt).decode()})",
                "lock/hash": f"@ByteArray({base64.b64encode(digest).decode()})"}
    settings.update(extra)
    return settings


def enter_pin(app, pin):
    app.type_text(pin)
    app.key("Return")


def pin_message(app):
    """The message under the PIN pad, or None."""
    messages = [name(label) for label in app.find_all("label")
                if re.search(r"PIN|attempts", name(label)) and name(label) not in ("Enter PIN", "Without PIN", LOCKED)]
    return messages[0] if messages else None


def wait_locked(app):
    app.find("heading", LOCKED)
    # The pad takes the keyboard once the window has it.
    app.find("label", "0 digits? entered|0 digit\\(s\\) entered")


def still_locked(app):
    """The lock page shows (its heading may be scrolled away above the keys)."""
    app.find("page tab", LOCKED)


def open_app_lock_settings(app):
    open_from_more(app, "Settings")
    app.press(app.find("push button", "App lock"))
    return app.wait_headline("App lock")


def wait_unlocked(app):
    app.wait_gone("page tab", LOCKED)
    app.find("page tab list")
    # A new profile's welcome page waited under the lock.
    app.close_welcome()


class QuickActionJourneys(JourneyCase):
    def test_breathe_action_starts_the_exercise(self):
        app = self.launch()
        app.wait_headline("Tovelin")
        status, output = app.run_second("--open=breathe")
        self.assertEqual(status, 0, output)
        page = app.wait_headline("Pause")
        app.find("push button", "Stop breathing exercise", within=page)
        circle = app.find("push button", "Breathing circle", within=page)
        self.assertIn(description(circle), ("Breathe in", "Breathe out"))
        # Two controls that start and stop it carry two names of their own.
        names = [name(node) for node in find_all(page, "push button") if "reath" in name(node)]
        self.assertEqual(len(names), len(set(names)), names)

    def test_breathe_action_at_start(self):
        app = self.launch(arguments=["--open=breathe"])
        page = app.wait_headline("Pause")
        app.find("push button", "Stop breathing exercise", within=page)
        app.press(app.find("push button", "Stop breathing exercise", within=page))
        app.find("push button", "Start breathing exercise", within=page)


class CardJourneys(JourneyCase):
    def test_card_full_screen_and_read_aloud(self):
        app = self.launch()
        app.press(app.tab("Cards"))
        cards = app.wait_headline("Communication cards")
        app.press(app.find("push button", "I need a break\\.", within=cards))
        message = app.wait_headline("Message")
        app.find("label", "I need a break\\.", within=message)
        app.press(app.find("push button", "Read the message aloud"))
        # Whatever engine the machine has, the program hands it the card's text.
        wait_until(lambda: re.search(r"Reading aloud 15 characters", app.output()), what="the speech call")


class LockJourneys(JourneyCase):
    def test_pin_set_in_settings_locks_the_next_start(self):
        app = self.launch()
        page = open_app_lock_settings(app)
        switch = app.find(None, "Lock with PIN", within=page)
        app.set_focus(switch)
        app.key("space")
        app.find("label", "Choose a PIN \\(4 to 8 digits\\)")
        app.type_text(PIN)
        app.find("label", "4 digits entered")
        # What a screen reader meets holds the count, never the digits.
        self.assertEqual([name(acc) for _, acc in walk(app.root) if PIN in name(acc) or PIN in description(acc)], [])
        app.key("Return")
        app.find("label", "Please enter the PIN again")
        enter_pin(app, PIN)
        wait_until(lambda: "checked" in states(switch), what="the lock switched on")
        stored = app.settings()
        self.assertEqual(stored.get("lock/enabled"), "true")
        self.assertNotIn(PIN, open(os.path.join(app.data_dir, "settings.ini")).read())
        self.assertNotIn(PIN, app.output())
        with open(os.path.join(app.data_dir, "settings.ini")) as kept:
            settings_file = kept.read()
        app.close()

        def same_settings(data_dir):
            with open(os.path.join(data_dir, "settings.ini"), "w") as out:
                out.write(settings_file)

        again = self.launch(prepare=same_settings)
        wait_locked(again)
        self.assertEqual(again.find_all("page tab list"), [])
        enter_pin(again, PIN)
        wait_unlocked(again)
        again.wait_headline("Tovelin")

    def test_pin_change_on_a_full_disk_says_so_and_keeps_the_old_pin(self):
        app = self.launch(settings=pin_settings(PIN))
        wait_locked(app)
        enter_pin(app, PIN)
        wait_unlocked(app)
        page = open_app_lock_settings(app)
        with open(os.path.join(app.data_dir, "settings.ini"), "rb") as kept:
            before = kept.read()
        # From now on every write past the first bytes of a file fails, as on a full disk.
        resource.prlimit(app.process.pid, resource.RLIMIT_FSIZE, (16, resource.RLIM_INFINITY))
        app.press(app.find("push button", "Change PIN", within=page))
        app.find("label", "Choose a PIN \\(4 to 8 digits\\)")
        enter_pin(app, "1357")
        app.find("label", "Please enter the PIN again")
        enter_pin(app, "1357")
        app.find("label", "The PIN could not be saved, so the PIN stays as it was.*")
        # The dialog stays open, ready for another try.
        app.find("label", "Choose a PIN \\(4 to 8 digits\\)")
        resource.prlimit(app.process.pid, resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
        with open(os.path.join(app.data_dir, "settings.ini"), "rb") as kept:
            self.assertEqual(kept.read(), before)
        self.assertIsNone(app.process.poll())

    def test_four_wrong_pins_then_the_right_one(self):
        app = self.launch(settings=pin_settings(PIN))
        wait_locked(app)
        for attempt in range(4):
            enter_pin(app, "1111")
            wait_until(lambda: pin_message(app) == "Wrong PIN. Please try again.", what=f"wrong PIN {attempt + 1}")
            app.find("label", "0 digits? entered|0 digit\\(s\\) entered")
        enter_pin(app, PIN)
        wait_unlocked(app)
        app.wait_headline("Tovelin")

    def test_five_wrong_pins_wait_thirty_seconds(self):
        app = self.launch(settings=pin_settings(PIN))
        wait_locked(app)
        for _ in range(5):
            enter_pin(app, "9999")
            app.find("label", "0 digits? entered|0 digit\\(s\\) entered")
        waiting = "Too many attempts. Please wait 30 seconds."
        wait_until(lambda: pin_message(app) == waiting, what="the wait")
        started = time.monotonic()
        # While it waits, not even the right PIN gets in, and no key is taken.
        enter_pin(app, PIN)
        app.find("label", "0 digits? entered|0 digit\\(s\\) entered")
        still_locked(app)
        wait_until(lambda: pin_message(app) is None, timeout=40, what="the wait to end")
        self.assertGreaterEqual(time.monotonic() - started, 25)
        enter_pin(app, PIN)
        wait_unlocked(app)

    def test_cards_and_help_from_the_lock_screen_and_back(self):
        app = self.launch(settings=pin_settings(PIN))
        wait_locked(app)
        app.press(app.find("push button", "Communication cards"))
        app.find("heading", "Communication cards")
        app.find("label", "The app is still locked")
        self.assertEqual(app.find_all("push button", "Edit cards"), [])
        app.press(app.find("push button", "It is too loud for me\\."))
        app.find("heading", "Message")
        app.find("push button", "Read the message aloud")
        back = app.find("push button", "Back")
        app.press(back)
        app.find("heading", "Communication cards")
        app.press(app.find("push button", "Back"))
        still_locked(app)
        # Now the overload help, and back by a real click of the mouse.
        app.press(app.find("push button", "I'm overwhelmed"))
        app.find("heading", "Pause")
        self.assertEqual(app.find_all("push button", "Edit what helps me"), [])
        back = app.find("push button", "Back")
        x, y, width, height = extents(back)
        xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", "1")
        still_locked(app)
        app.wait_gone("heading", "Pause")
        # The keyboard belongs to the PIN pad again.
        enter_pin(app, PIN)
        wait_unlocked(app)

    def test_check_in_action_waits_for_the_unlock(self):
        app = self.launch(settings=pin_settings(PIN))
        wait_locked(app)
        status, output = app.run_second("--open=checkin")
        self.assertEqual(status, 0, output)
        time.sleep(0.5)  # give a wrongly handled action the chance to show
        still_locked(app)
        self.assertEqual(app.find_all("page tab", "Mood"), [])
        enter_pin(app, PIN)
        app.wait_headline("Mood")

    def test_cards_action_while_locked_opens_them_on_the_lock_screen(self):
        app = self.launch(settings=pin_settings(PIN))
        wait_locked(app)
        status, output = app.run_second("--open=cards")
        self.assertEqual(status, 0, output)
        app.find("heading", "Communication cards")
        app.find("label", "The app is still locked")


class BadLockInputJourneys(JourneyCase):
    def test_pin_without_salt_fails_and_says_so(self):
        settings = pin_settings(PIN)
        del settings["lock/salt"]
        app = self.launch(settings=settings)
        wait_locked(app)
        enter_pin(app, PIN)
        wait_until(lambda: pin_message(app) is not None and "damaged" in pin_message(app),
                   what="the damaged PIN said")
        still_locked(app)
        # Emergency help stays usable.
        app.press(app.find("push button", "Communication cards"))
        app.find("heading", "Communication cards")
        app.press(app.find("push button", "Back"))
        still_locked(app)

    def test_text_as_lock_delay_shows_the_default(self):
        app = self.launch(settings=pin_settings(PIN, **{"lock/delay": "soon"}))
        wait_locked(app)
        enter_pin(app, PIN)
        wait_unlocked(app)
        page = open_app_lock_settings(app)
        # Text is no number of seconds: the default of one minute is shown.
        box = app.find("combo box", "Lock again", within=page, only_showing=False)
        self.assertEqual(description(box), "After 1 minute")
        self.assertEqual(app.settings().get("lock/delay"), "soon")


if __name__ == "__main__":
    unittest.main()
