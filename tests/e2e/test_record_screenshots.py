"""Pictures of the mood page, the calendar and a day page in every palette,
on a profile with a month of check-ins, kept for a reviewer to look at."""
import datetime
import os
import shutil
import tempfile
import unittest

from test_records import copy_database, write_and_close
from test_screenshots import OUTPUT_DIR, THEMES, colour_count
from tovelin_driver import JourneyCase, Tovelin, open_quick_check_in



def fill_month(path):
    """Check-ins of every emotion and a few trigger entries in the current
    month, up to today."""
    today = datetime.date.today()

    def insert(db):
        for day in range(1, today.day + 1):
            if day % 4 == 3:
                continue
            emotion = (day * 3) % 5
            stamp = datetime.datetime(today.year, today.month, day, 9, 30).isoformat()
            db.execute("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES (?, ?, ?, ?, ?)",
                       (stamp, emotion, 100 - emotion * 20, emotion * 20, "A quiet morning" if day % 2 else ""))
            if day % 3 == 0:
                cursor = db.execute("INSERT INTO triggers (stamp, notes) VALUES (?, ?)",
                                    (stamp + ".000", "Loud bus"))
                for name, position in (("Volume", 7), ("Light", 3)):
                    db.execute("INSERT INTO triggers_data (triggers_id, default_triggers_name, position) "
                               "VALUES (?, ?, ?)", (cursor.lastrowid, name, position))
    write_and_close(path, insert)


class RecordScreenshotJourneys(JourneyCase):
    @classmethod
    def setUpClass(cls):
        cls.template = tempfile.mkdtemp(prefix="tovelin-record-shots-")
        app = Tovelin.start()
        app.process.terminate()
        app.process.wait(10)
        copy_database(app.data_dir, cls.template)
        app.close(check=False)
        fill_month(os.path.join(cls.template, "tovelin.sqlite"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.template, ignore_errors=True)

    def setUp(self):
        os.makedirs(OUTPUT_DIR, exist_ok=True)

    def shoot(self, app, page):
        path = os.path.join(OUTPUT_DIR, f"{page}.png")
        app.screenshot(path)
        self.assertGreater(colour_count(path), 20, path)
        return path

    def launch_filled(self, theme):
        def copy_profile(data_dir):
            copy_database(self.template, data_dir)
        return self.launch(prepare=copy_profile, settings={"display/theme": theme})

    def test_mood_calendar_and_day_in_each_palette(self):
        for theme in THEMES:
            with self.subTest(theme=theme):
                app = self.launch_filled(theme)
                app.wait_headline("Tovelin")
                open_quick_check_in(app, "Good")
                self.shoot(app, f"mood-{theme}-360x520")
                app.key("Escape")
                app.wait_headline("Tovelin")
                app.press(app.tab("More"))
                app.wait_headline("More")
                app.press(app.find("push button", "Calendar.*"))
                app.wait_headline("Calendar")
                self.shoot(app, f"calendar-{theme}-360x520")
                app.resize(1100, 800)
                self.shoot(app, f"calendar-{theme}-1100x800")
                app.resize(360, 520)
                app.press(app.find("push button", r".*well-being.*triggers tracked"))
                app.find("heading", "Triggers", only_showing=False)
                self.shoot(app, f"day-{theme}-360x520")
                app.close()


if __name__ == "__main__":
    unittest.main()
