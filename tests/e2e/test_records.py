"""Recording and looking back, as a person with a screen reader and a
keyboard does it: a check-in that turns up in the database and in the
calendar, is changed and removed from the day page, and a trigger entry
that turns up in the start page's averages."""
import os
import re
import shutil
import sqlite3
import subprocess
import tempfile
import time
import unittest

from tovelin_driver import JourneyCase, Tovelin, accessibility_problems, extents, name, open_quick_check_in

# The light palette's day colour for a well-being of 75 %.
GOOD_DAY_COLOUR = (0xa5, 0xd6, 0xa7)


def database(data_dir):
    return os.path.join(data_dir, "tovelin.sqlite")


def rows(data_dir, sql, parameters=()):
    with sqlite3.connect(f"file:{database(data_dir)}?mode=ro", uri=True) as db:
        return db.execute(sql, parameters).fetchall()


def pixel(path, x, y):
    result = subprocess.run(["convert", path, "-format", "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]",
                             "-crop", f"1x1+{x}+{y}", "info:"], check=True, stdout=subprocess.PIPE, text=True)
    return tuple(int(value) for value in result.stdout.split())


def copy_database(source_dir, target_dir):
    """The profile with its write-ahead log, so nothing written is left behind."""
    for suffix in ("", "-wal", "-shm"):
        source = os.path.join(source_dir, "tovelin.sqlite" + suffix)
        if os.path.exists(source):
            shutil.copy(source, os.path.join(target_dir, "tovelin.sqlite" + suffix))


def write_and_close(path, work):
    """Runs work(db) in one transaction and folds the log back into the file."""
    db = sqlite3.connect(path)
    try:
        with db:
            work(db)
        db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
    finally:
        db.close()


class RecordJourneys(JourneyCase):
    @classmethod
    def setUpClass(cls):
        # A profile whose "Sleep quality" scale is switched on: made once by the
        # program itself, then copied into each journey's fresh data folder.
        cls.template = tempfile.mkdtemp(prefix="tovelin-records-")
        app = Tovelin.start()
        app.process.terminate()
        app.process.wait(10)
        copy_database(app.data_dir, cls.template)
        app.close(check=False)
        write_and_close(database(cls.template),
                        lambda db: db.execute("UPDATE scales SET active = 1 WHERE name = 'Sleep quality'"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.template, ignore_errors=True)

    def launch_with_scale(self):
        def copy_profile(data_dir):
            copy_database(self.template, data_dir)
        return self.launch(prepare=copy_profile, settings={"display/theme": "light"})

    def step_slider(self, app, label, key, times):
        slider = app.find("slider", re.escape(label))
        app.set_focus(slider)
        for _ in range(times):
            app.key(key)
        return slider

    def today_cell(self, app):
        today = time.localtime().tm_mday
        cells = [cell for cell in app.find_all("push button", r".*, (well-being \d+ %|no entry).*")
                 if re.search(rf"\b{today}\b", name(cell))]
        candidates = [cell for cell in cells if "well-being" in name(cell)] or cells
        self.assertTrue(candidates, "no cell for today")
        return candidates[0]

    def open_calendar(self, app):
        app.press(app.tab("More"))
        app.wait_headline("More")
        app.press(app.find("push button", "Calendar.*"))
        app.wait_headline("Calendar")

    def test_check_in_calendar_edit_and_remove(self):
        app = self.launch_with_scale()
        app.wait_headline("Tovelin")
        open_quick_check_in(app, "Good")
        # A first check-in starts at 50 % energy and stress; each key is a step of 10.
        self.step_slider(app, "Energy level", "Right", 2)
        self.step_slider(app, "Stress level", "Left", 2)
        self.step_slider(app, "Sleep quality", "Right", 3)
        notes = app.find("text", "Notes")
        app.set_focus(notes)
        app.type_text("Calm walk")
        app.press(app.find("push button", "Save", within=app.header()))
        app.wait_headline("Tovelin")

        saved = rows(app.data_dir, "SELECT id, emotion, energy, stress, notes FROM moods")
        self.assertEqual([row[1:] for row in saved], [(1, 70, 30, "Calm walk")])
        mood_id = saved[0][0]
        self.assertEqual(rows(app.data_dir, "SELECT scales.name, moods_scales.value FROM moods_scales "
                                            "JOIN scales ON scales.id = moods_scales.scales_id WHERE moods_id = ?",
                              (mood_id,)), [("Sleep quality", 8)])

        self.open_calendar(app)
        cell = self.today_cell(app)
        self.assertRegex(name(cell), r", well-being 75 %$")
        x, y, width, height = extents(cell)
        left, top = app._geometry()[:2]
        shot = app.screenshot(os.path.join(app.folder, "calendar.png"))
        # Between the number and the border: the day's own colour.
        self.assertEqual(pixel(shot, x - left + 6, y - top + height // 2), GOOD_DAY_COLOUR)

        app.press(cell)
        app.find("heading", "Moods")
        mood_row = app.find("push button", r"\d\d:\d\d  Good  ·  Energy 70\s%  ·  Stress 30\s%\. Calm walk")
        app.press(mood_row)
        app.wait_headline("Mood")
        self.step_slider(app, "Stress level", "Right", 1)
        app.press(app.find("push button", "Save", within=app.header()))
        app.find("heading", "Moods")
        self.assertEqual(rows(app.data_dir, "SELECT stress FROM moods"), [(40,)])

        app.press(app.find("push button", r".*Stress 40\s%.*"))
        app.wait_headline("Mood")
        app.press(app.find("push button", "Remove", only_showing=False))
        app.press(app.find("push button", "Yes", within=app.find("dialog", "Remove mood")))
        app.find("label", "Nothing was tracked on this day.")
        self.assertEqual(rows(app.data_dir, "SELECT COUNT(*) FROM moods"), [(0,)])
        self.assertEqual(rows(app.data_dir, "SELECT COUNT(*) FROM moods_scales"), [(0,)])
        app.key("Escape")
        app.wait_headline("Calendar")
        self.assertRegex(name(self.today_cell(app)), r", no entry$")

    def test_calendar_by_keyboard(self):
        app = self.launch_with_scale()
        app.wait_headline("Tovelin")
        self.open_calendar(app)
        self.assertEqual(accessibility_problems(app), [])
        stops = app.tab_walk()
        day_stops = [stop for stop in stops if re.search(r", (well-being \d+ %|no entry)", name(stop))]
        # The month is one Tab stop, on today; arrow keys move inside it.
        self.assertEqual(len(day_stops), 1, [name(stop) for stop in stops])
        today = day_stops[0]
        app.set_focus(today)
        app.key("Left" if time.localtime().tm_mday > 1 else "Right")
        moved = app.wait_focus_moves(today)
        self.assertRegex(name(moved), r", no entry$")
        app.key("Return")
        app.find("label", "Nothing was tracked on this day.")
        self.assertEqual(accessibility_problems(app), [])
        app.key("Escape")
        app.wait_headline("Calendar")
        this_month = name(app.find("heading", r"\w+ \d{4}"))
        # Qt 6.4 does not report the disabled state; a press must simply do nothing.
        app.press(app.find("push button", "Next month"))
        app.press(app.find("push button", "Previous month"))
        app.wait_gone("heading", re.escape(this_month))
        self.assertTrue([cell for cell in app.find_all("push button") if name(cell).endswith(", no entry")])
        app.press(app.find("push button", "Next month"))
        app.find("heading", re.escape(this_month))

    def test_trigger_entry_reaches_the_start_page(self):
        app = self.launch()
        app.wait_headline("Tovelin")
        app.press(app.find("push button", "Triggers.*", only_showing=False))
        app.wait_headline("Triggers")
        app.press(app.find("push button", "Add new trigger.*"))
        app.wait_headline("Trigger")
        self.step_slider(app, "Volume", "Right", 8)
        app.press(app.find("push button", "Save", within=app.header()))
        app.wait_headline("Triggers")
        self.assertEqual(rows(app.data_dir, "SELECT triggers_data.position FROM triggers_data "
                                            "WHERE default_triggers_name = 'Volume'"), [(8,)])
        app.press(app.tab("Start"))
        app.wait_headline("Tovelin")
        card = app.find("push button", "Triggers.*", only_showing=False)
        self.assertRegex(name(card) + " " + " ".join(name(n) for n in app.find_all(within=card, only_showing=False)),
                         r"Volume: 8\b")


if __name__ == "__main__":
    unittest.main()
