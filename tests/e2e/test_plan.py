"""The energy plan as a person with a screen reader or a keyboard uses it:
planning a day past its budget, an activity with a time through the dialog,
and the settings."""
import datetime
import os
import sqlite3
import unittest

from tovelin_driver import (JourneyCase, press_row, accessibility_problems, actions, field_text, name, role,
                            same, states, wait_until)

# Until the English plural forms are in the translation, "%n unit(s)" stays as it is.
UNITS = "(units?|unit\\(s\\))"


def query(data_dir, sql, *parameters):
    with sqlite3.connect(f"file:{os.path.join(data_dir, 'tovelin.sqlite')}?mode=ro", uri=True) as db:
        return db.execute(sql, parameters).fetchall()


def activities(data_dir, day):
    return query(data_dir, "SELECT name, cost, time, duration, done FROM activities WHERE day = ? "
                           "ORDER BY position, id", day)


def preference(data_dir, key):
    rows = query(data_dir, "SELECT content FROM preferences WHERE configuration = ?", key)
    return rows[0][0] if rows else None


def today():
    return datetime.date.today().isoformat()


def open_plan(app):
    app.press(app.tab("Plan"))
    return app.wait_headline("Energy plan")


def add_template(app, label):
    # The buttons sit below the day's rows, often out of sight on a small window.
    app.press(app.find("push button", label, only_showing=False))


def add_timed_activity(app, title):
    """Through the dialog, at the next full hour it proposes."""
    app.press(app.find("push button", "Other activity", only_showing=False))
    dialog = app.find("dialog", "New activity")
    field = app.find("text", "What do you want to do\\?", within=dialog)
    wait_until(lambda: "focused" in states(field), what="focus in the name field")
    app.type_text(title)
    wait_until(lambda: field_text(field) == title, what="the typed name")
    toggle(app.find("check box", "At a fixed time", within=dialog))
    app.find("combo box", "Hour", within=dialog)
    app.key("Return")
    app.wait_gone("dialog", "New activity")


def toggle(acc):
    """A check box as a screen reader ticks it: its Toggle action."""
    names = actions(acc)
    acc.queryAction().doAction(names.index("Toggle") if "Toggle" in names else 0)


class PlanJourneys(JourneyCase):
    def set_budget(self, app, units):
        """Through the settings list, as a person would find it."""
        app.press(app.tab("More"))
        app.wait_headline("More")
        press_row(app, "Settings")
        app.wait_headline("Settings")
        app.press(app.find("push button", "Energy plan"))
        app.wait_headline("Energy plan")
        box = app.find("spin button", "Energy budget per day")
        box.queryValue().currentValue = units
        wait_until(lambda: preference(app.data_dir, "energy.budget") == str(units), what="the stored budget")

    def test_three_activities_cross_the_budget(self):
        app = self.launch()
        app.wait_headline("Tovelin")
        self.set_budget(app, 8)
        open_plan(app)
        app.find("progress bar", "0 of 8 energy units planned")

        add_template(app, "Work or school \\(4\\)")
        add_template(app, "Appointment \\(3\\)")
        self.assertEqual(app.find_all("dialog", "Your day is getting full"), [])
        app.find("progress bar", "7 of 8 energy units planned")
        add_template(app, "Meeting people \\(3\\)")

        dialog = app.find("dialog", "Your day is getting full")
        app.find("label", "With \"Meeting people\" you have planned more than your energy for this day "
                          "\\(10 of 8\\)\\. .*", within=dialog)
        self.assertEqual(accessibility_problems(app), [])
        keep = app.find("push button", "Keep it", within=dialog)
        wait_until(lambda: same(app.focused(), keep), what="focus on Keep it")
        app.key("Return")
        app.wait_gone("dialog", "Your day is getting full")

        app.find("progress bar", "10 of 8 energy units planned")
        app.find("label", "Your day is fuller than your energy\\. .*")
        app.find("push button", f"Meeting people, 3 {UNITS}")
        self.assertEqual(activities(app.data_dir, today()),
                         [("Work or school", 4, "", 0, 0), ("Appointment", 3, "", 0, 0),
                          ("Meeting people", 3, "", 0, 0)])

    def test_moving_the_activity_that_made_the_day_full(self):
        app = self.launch()
        app.wait_headline("Tovelin")
        self.set_budget(app, 3)
        open_plan(app)
        add_template(app, "Appointment \\(3\\)")
        add_template(app, "Shopping \\(2\\)")
        dialog = app.find("dialog", "Your day is getting full")
        app.press(app.find("push button", "Move to the next day", within=dialog))
        app.wait_gone("dialog", "Your day is getting full")
        tomorrow = (datetime.date.today() + datetime.timedelta(days=1)).isoformat()
        self.assertEqual(activities(app.data_dir, today()), [("Appointment", 3, "", 0, 0)])
        self.assertEqual(activities(app.data_dir, tomorrow), [("Shopping", 2, "", 0, 0)])
        app.press(app.find("push button", "Next day"))
        app.find("push button", f"Shopping, 2 {UNITS}")
        app.press(app.find("push button", "Back to today"))
        app.find("push button", f"Appointment, 3 {UNITS}")

    def test_activity_with_a_time_by_keyboard(self):
        app = self.launch()
        open_plan(app)
        app.press(app.find("push button", "Other activity", only_showing=False))
        dialog = app.find("dialog", "New activity")
        field = app.find("text", "What do you want to do\\?", within=dialog)
        wait_until(lambda: "focused" in states(field), what="focus in the name field")
        app.type_text("Dentist")
        wait_until(lambda: field_text(field) == "Dentist", what="the typed name")
        slider = app.find("slider", "Energy units \\(negative: recharges\\)", within=dialog)
        slider.queryValue().currentValue = 4
        toggle(app.find("check box", "At a fixed time", within=dialog))
        app.find("combo box", "Hour", within=dialog)
        app.set_focus(field)
        app.key("Return")
        app.wait_gone("dialog", "New activity")
        stored = activities(app.data_dir, today())
        self.assertEqual(len(stored), 1)
        name_, cost, time_, duration, done = stored[0]
        self.assertEqual((name_, cost, duration, done), ("Dentist", 4, 0, 0))
        self.assertRegex(time_, "^\\d\\d:00$")
        row = app.find("push button", f"{time_}, Dentist, 4 {UNITS}")

        # Done, through the row's check box as a screen reader toggles it.
        toggle(app.find("check box", "Done: Dentist"))
        wait_until(lambda: activities(app.data_dir, today())[0][4] == 1, what="the activity stored as done")
        app.find("push button", f"{time_}, Dentist, 4 {UNITS}, done")
        self.assertIsNotNone(row)

    def test_keyboard_reaches_every_control(self):
        app = self.launch()
        open_plan(app)
        add_template(app, "Rest \\(\\+2\\)")
        app.find("push button", "Rest, \\+2 \\(recharges\\)")
        self.assertEqual(accessibility_problems(app), [])
        stops = app.tab_walk()
        names = [f"{role(stop)} {name(stop)}" for stop in stops]
        for expected in ("push button Previous day", "push button Next day", "push button Rest, +2 (recharges)",
                         "check box Done: Rest",
                         "push button More actions", "push button Rest (+2)", "push button Other activity"):
            self.assertIn(expected, names)
        self.assertEqual(app.hidden_stops, [], "\n".join(names))

        # The row's menu by keyboard: open it, move the activity away.
        more = app.find("push button", "More actions")
        app.set_focus(more)
        app.key("Return")
        app.find("menu item", "Move to the next day")
        app.key("Down", "Return")
        wait_until(lambda: activities(app.data_dir, today()) == [], what="the activity moved")
        # Focus went on to the add buttons below; the note is above them.
        app.find("label", "Nothing planned yet\\. .*", only_showing=False)

    def test_settings_keep_a_budget_that_cannot_be_used(self):
        app = self.launch()
        app.wait_headline("Tovelin")
        self.set_budget(app, 10)
        box = app.find("spin button", "Energy budget per day")
        app.set_focus(box)
        app.key("ctrl+a", "BackSpace")
        app.type_text("0")
        app.find("label", "Please enter a whole number from 1 to 40\\. Your budget stays at 10\\.")
        app.key("Tab")
        app.wait_gone("label", "Please enter a whole number from 1 to 40\\..*")
        self.assertEqual(preference(app.data_dir, "energy.budget"), "10")
        wait_until(lambda: box.queryValue().currentValue == 10, what="the spin box back at 10")

        self.assertEqual(accessibility_problems(app), [])
        choice = app.find("combo box", "Before planned activities")
        self.assertEqual(name(choice), "Before planned activities")
        toggle(app.find("check box", "Suggest a break after demanding activities", only_showing=False))
        wait_until(lambda: preference(app.data_dir, "plan.recovery") == "0", what="recovery switched off")


if __name__ == "__main__":
    unittest.main()
