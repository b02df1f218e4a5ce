"""Settings changed while the disk takes no more: each page says the change
was not saved, shows what is stored, and the same change works once the disk
takes writes again."""
import os
import resource
import sqlite3
import unittest

from tovelin_driver import JourneyCase, field_text, open_from_more, press_row, states, wait_until


def limit_file_size(app, size):
    """Past this many bytes every write of the program fails, as on a full disk."""
    resource.prlimit(app.process.pid, resource.RLIMIT_FSIZE, (size, resource.RLIM_INFINITY))


def preference(app, key):
    with sqlite3.connect(f"file:{os.path.join(app.data_dir, 'tovelin.sqlite')}?mode=ro", uri=True) as db:
        row = db.execute("SELECT content FROM preferences WHERE configuration = ?", (key,)).fetchone()
    return None if row is None else row[0]


def scale_active(app, name):
    with sqlite3.connect(f"file:{os.path.join(app.data_dir, 'tovelin.sqlite')}?mode=ro", uri=True) as db:
        return db.execute("SELECT active FROM scales WHERE name = ?", (name,)).fetchone()[0] == 1


def checked(acc):
    return "checked" in states(acc)


class SettingsOnAFullDiskJourneys(JourneyCase):
    def open_setting(self, app, row, headline):
        open_from_more(app, "Settings")
        press_row(app, row)
        return app.wait_headline(headline)

    def test_each_page_says_so_and_shows_what_is_stored(self):
        app = self.launch()
        sync_box = lambda: app.find("check box", "Sync this profile", only_showing=False)
        name_field = lambda: app.find("text", "Name of this computer", only_showing=False)
        scale_switch = lambda: app.find("check box", "Sleep quality", only_showing=False)

        def rename():
            app.set_focus(name_field())
            app.key("ctrl+a")
            app.type_text("Laptop")
            app.key("Tab")

        # Page, the change, what the page shows of it, and what is stored of it.
        rows = [
            ("Sync between computers", "Sync between computers", lambda: app.press(sync_box()),
             lambda: checked(sync_box()), lambda: preference(app, "sync.enabled") == "1"),
            ("Sync between computers", "Sync between computers", rename,
             lambda: field_text(name_field()) == "Laptop", lambda: preference(app, "sync.name") == "Laptop"),
            ("Moods, scales & triggers", "Tracking", lambda: app.press(scale_switch()),
             lambda: checked(scale_switch()), lambda: scale_active(app, "Sleep quality")),
        ]
        for row, headline, change, shown, stored in rows:
            with self.subTest(row=row, shown=shown):
                self.open_setting(app, row, headline)
                self.assertFalse(shown())
                limit_file_size(app, 16)
                change()
                dialog = app.find("dialog", "Not saved")
                app.find("label", "Your change could not be saved, so the setting stays as it was.*", within=dialog)
                limit_file_size(app, resource.RLIM_INFINITY)
                app.press(app.find("push button", "OK", within=dialog))
                app.wait_gone("dialog", "Not saved")
                wait_until(lambda: not shown(), what="the page showing what is stored")
                self.assertFalse(stored())
                change()
                wait_until(lambda: shown() and stored(), what="the change stored once the disk takes it")
                self.assertEqual(app.find_all("dialog", "Not saved"), [])
        # A second change on the same visit is stored as well.
        app.press(scale_switch())
        wait_until(lambda: not checked(scale_switch()) and not scale_active(app, "Sleep quality"),
                   what="the scale switched off again")
        self.assertIsNone(app.process.poll())


if __name__ == "__main__":
    unittest.main()
