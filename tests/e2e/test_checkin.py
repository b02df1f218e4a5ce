"""A check-in as a person with a screen reader makes one: from the start
page's quick check-in to the saved mood, and a start whose data cannot be
opened."""
import os
import sqlite3
import unittest

from tovelin_driver import JourneyCase, open_quick_check_in, without_file_overrides


def moods(data_dir):
    with sqlite3.connect(f"file:{os.path.join(data_dir, 'tovelin.sqlite')}?mode=ro", uri=True) as db:
        return db.execute("SELECT emotion, energy, stress FROM moods ORDER BY id").fetchall()


class CheckInJourneys(JourneyCase):
    def test_quick_check_in_saves_the_chosen_face(self):
        app = self.launch()
        app.wait_headline("Tovelin")
        open_quick_check_in(app, "Good")
        app.press(app.find("push button", "Save", within=app.header()))
        app.wait_headline("Tovelin")
        self.assertEqual(moods(app.data_dir), [(1, 50, 50)])

    def test_unreadable_data_is_said_and_left_alone(self):
        garbage = os.urandom(8192)

        def unreadable_database(data_dir):
            with open(os.path.join(data_dir, "tovelin.sqlite"), "wb") as database:
                database.write(garbage)

        app = self.launch(prepare=unreadable_database)
        app.find("label", "Your data could not be opened")
        app.find("label", "Tovelin could not open the data in .*left untouched.*")
        app.press(app.find("push button", "OK"))
        app.wait_gone("label", "Your data could not be opened")
        open_quick_check_in(app)
        # Nothing may pretend to save while the data cannot be opened.
        self.assertEqual(app.find_all("push button", "Save", within=app.header()), [])
        with open(os.path.join(app.data_dir, "tovelin.sqlite"), "rb") as database:
            self.assertEqual(database.read(), garbage)
        # The failed open goes to the log as before; nothing else may be wrong.
        self.assertEqual([line for line in app.faults() if "Could not create table(s)" not in line], [])
        app.close(check=False)

    def test_read_only_data_folder_is_said_and_left_alone(self):
        settings = b"[profiles]\ncurrent=default\n"

        # A folder of another user, readable by all: the program can neither write nor take it over.
        def read_only(data_dir):
            with open(os.path.join(data_dir, "settings.ini"), "wb") as file:
                file.write(settings)
            os.chmod(os.path.join(data_dir, "settings.ini"), 0o644)
            os.chmod(data_dir, 0o755)
            for path in (data_dir, os.path.join(data_dir, "settings.ini")):
                os.chown(path, 65534, 65534)

        app = self.launch(prepare=read_only, wrapper=without_file_overrides())
        app.find("label", "Your data could not be opened")
        app.press(app.find("push button", "OK"))
        app.wait_gone("label", "Your data could not be opened")
        self.assertEqual(os.listdir(app.data_dir), ["settings.ini"])
        with open(os.path.join(app.data_dir, "settings.ini"), "rb") as file:
            self.assertEqual(file.read(), settings)
        self.assertEqual(os.stat(app.data_dir).st_mode & 0o777, 0o755)
        # The refused folder goes to the log; nothing else may be wrong.
        self.assertEqual([line for line in app.faults() if "The data folder cannot be written" not in line], [])
        app.close(check=False)


if __name__ == "__main__":
    unittest.main()
