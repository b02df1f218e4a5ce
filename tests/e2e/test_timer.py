"""Journeys with the visual timer: set and run from its page, the message
when its time is up, and a disk that takes no more."""
import os
import resource
import time
import unittest

from tovelin_driver import (JourneyCase, accessibility_problems, description, field_text, same, showing, states,
                            wait_until)

# Long enough for a slow (sanitizer) build to start and load the timer first.
END_MARGIN_SECONDS = 8


def stored_timer(app):
    settings = app.settings()
    return {key: settings.get(f"timer/{key}") for key in ("total", "end", "paused", "label")}


class TimerPageJourneys(JourneyCase):
    def setUp(self):
        self.app = self.launch()
        self.app.press(self.app.tab("More"))
        self.app.wait_headline("More")
        self.app.press(self.app.find("push button", "Visual timer"))
        self.app.wait_headline("Visual timer")

    def dial(self, spoken):
        return self.app.find(None, spoken)

    def test_start_pause_continue_and_stop(self):
        app = self.app
        self.dial("Timer not running")
        app.press(app.find("push button", "1 min"))
        # Below the dial on a small window; taking focus scrolls it into sight.
        field = app.find("text", "What is the time for\\?", only_showing=False)
        app.set_focus(field)
        wait_until(lambda: showing(field), what="the label field in sight")
        app.type_text("Tea")
        wait_until(lambda: field_text(field) == "Tea", what="the typed label")

        app.press(app.find("push button", "Start"))
        self.dial("(1:00|0:5\\d) remaining")
        app.find("push button", "Pause")
        stored = stored_timer(app)
        self.assertEqual((stored["total"], stored["label"]), ("60", "Tea"))
        self.assertGreater(float(stored["end"]), time.time() * 1000)
        self.assertEqual(app.settings().get("timer/last_minutes"), "1")

        app.press(app.find("push button", "\\+1 min"))
        self.dial("(2:00|1:5\\d) remaining")
        app.press(app.find("push button", "Pause"))
        app.find("push button", "Continue")
        wait_until(lambda: stored_timer(app)["end"] in ("0", "0.0") and int(stored_timer(app)["paused"]) > 60,
                   what="the paused timer stored")

        app.press(app.find("push button", "Continue"))
        app.find("push button", "Pause")
        app.press(app.find("push button", "Stop"))
        self.dial("Timer not running")
        app.find("push button", "Start")
        wait_until(lambda: stored_timer(app)["end"] in ("0", "0.0") and stored_timer(app)["paused"] == "0",
                   what="the stopped timer stored")


def settings_file(app):
    with open(os.path.join(app.data_dir, "settings.ini"), "rb") as stored:
        return stored.read()


def limit_file_size(app, size):
    """Past this many bytes every write of the program fails, as on a full disk."""
    resource.prlimit(app.process.pid, resource.RLIMIT_FSIZE, (size, resource.RLIM_INFINITY))


class TimerOnAFullDiskJourneys(JourneyCase):
    def test_changes_that_cannot_be_stored_say_so_and_leave_the_timer_as_it_was(self):
        app = self.launch(settings={"timer/total": 600, "timer/end": "0", "timer/paused": 0, "timer/label": ""})
        app.press(app.tab("More"))
        app.wait_headline("More")
        app.press(app.find("push button", "Visual timer"))
        app.wait_headline("Visual timer")
        app.press(app.find("push button", "1 min"))
        running = "\\d:\\d\\d remaining"
        # What the person does, and what the page shows before and after it on a full disk.
        rows = [
            ("start", lambda: app.press(app.find("push button", "Start")), "Timer not running"),
            ("show no numbers", lambda: app.press(app.find("check box", "Show the remaining time as numbers", only_showing=False)),
             "Timer not running"),
            ("pause", lambda: app.press(app.find("push button", "Pause")), running),
            ("add a minute", lambda: app.press(app.find("push button", "\\+1 min")), running),
            ("stop", lambda: app.press(app.find("push button", "Stop")), running),
        ]
        for what, act, dial in rows:
            with self.subTest(what):
                if what == "pause":
                    app.press(app.find("push button", "Start"))
                    app.find(None, running)
                before = settings_file(app)
                numbers = states(app.find("check box", "Show the remaining time as numbers", only_showing=False))
                limit_file_size(app, 16)
                act()
                dialog = app.find("dialog", "Not saved")
                app.find("label", "Your change could not be saved, so the setting stays as it was.*", within=dialog)
                app.find(None, dial)
                self.assertEqual("checked" in numbers,
                                 "checked" in states(app.find("check box", "Show the remaining time as numbers", only_showing=False)))
                limit_file_size(app, resource.RLIM_INFINITY)
                app.press(app.find("push button", "OK", within=dialog))
                app.wait_gone("dialog", "Not saved")
                self.assertEqual(settings_file(app), before)
        # Once the disk takes writes again, the same press works.
        app.press(app.find("push button", "Stop"))
        app.find(None, "Timer not running")
        self.assertEqual(stored_timer(app)["end"], "0")
        self.assertIsNone(app.process.poll())


class TimerEndJourneys(JourneyCase):
    def test_message_when_the_time_is_up(self):
        end = int(time.time() * 1000) + END_MARGIN_SECONDS * 1000
        app = self.launch(settings={"timer/total": END_MARGIN_SECONDS, "timer/end": str(end),
                                    "timer/paused": 0, "timer/label": "Tea break"})
        app.wait_headline("Tovelin")
        app.find("push button", "Timer: \\d:\\d\\d left")
        dialog = app.find("dialog", "The time is up", timeout=END_MARGIN_SECONDS + 20)
        app.find("label", "⏱️  Tea break", within=dialog)
        self.assertEqual(accessibility_problems(app), [])
        # The keyboard is in the message at once: Return confirms it.
        ok = app.find("push button", "OK", within=dialog)
        wait_until(lambda: same(app.focused(), ok), what="focus on OK")
        app.key("Return")
        app.wait_gone("dialog", "The time is up")
        app.wait_gone("push button", "Timer: .*")
        self.assertEqual(stored_timer(app)["end"], "0")

    def test_finished_on_its_page_then_five_more_minutes(self):
        app = self.launch(settings={"timer/total": 60, "timer/end": "0",
                                    "timer/paused": 1, "timer/label": "Tea break"})
        app.wait_headline("Tovelin")
        # The start page's card for a paused timer leads to the timer page.
        app.press(app.find("push button", "Timer paused: 0:01 left"))
        app.wait_headline("Visual timer")
        app.press(app.find("push button", "Continue"))
        app.find("label", "The time is up: Tea break")
        # No message over the timer page itself; it shows once the page is left.
        self.assertEqual(app.find_all("dialog", "The time is up"), [])
        app.key("Escape")
        app.wait_headline("More")
        dialog = app.find("dialog", "The time is up")
        app.press(app.find("push button", "5 more minutes", within=dialog))
        app.wait_gone("dialog", "The time is up")
        stored = stored_timer(app)
        self.assertEqual((stored["total"], stored["label"]), ("300", "Tea break"))
        row = app.find("push button", "Visual timer")
        self.assertRegex(description(row), "^Running: [45]:\\d\\d left$")


if __name__ == "__main__":
    unittest.main()
