"""Routines and checklists as a person with a screen reader or a keyboard
uses them: a routine from a template, ticks that reach the database, steps
put in order by keys, and the pages in every palette."""
import datetime
import os
import sqlite3
import unittest

from tovelin_driver import (SOURCE_DIR, JourneyCase, open_from_more, actions, controls, describe, identity, name, reading_order,
                            role, states, wait_until)

OUTPUT_DIR = os.environ.get("TOVELIN_SCREENSHOT_DIR",
                            os.path.join(SOURCE_DIR, "build", "test-output", "screenshots"))
THEMES = ["light", "dark", "soft", "contrast"]


def query(data_dir, sql, *values):
    with sqlite3.connect(f"file:{os.path.join(data_dir, 'tovelin.sqlite')}?mode=ro", uri=True) as db:
        return db.execute(sql, values).fetchall()


def ticks(data_dir, routine_name):
    return query(data_dir, "SELECT routine_steps.text, routine_done.day FROM routine_done "
                 "JOIN routine_steps ON routine_steps.id = routine_done.routine_steps_id "
                 "JOIN routines ON routines.id = routine_steps.routines_id "
                 "WHERE routines.name = ? ORDER BY routine_steps.position", routine_name)


def steps(data_dir, routine_name):
    return [text for (text,) in query(data_dir, "SELECT routine_steps.text FROM routine_steps JOIN routines "
                                      "ON routines.id = routine_steps.routines_id WHERE routines.name = ? "
                                      "ORDER BY routine_steps.position, routine_steps.id", routine_name)]


def toggle(app, box):
    """Ticks a check box as a screen reader does."""
    was = "checked" in states(box)
    names = actions(box)
    name = "Toggle" if "Toggle" in names else "Press"
    box.queryAction().doAction(len(names) - 1 - names[::-1].index(name))
    wait_until(lambda: ("checked" in states(box)) != was, what="the box to change")


def open_overview(app):
    return open_from_more(app, "Routines and checklists")


def open_templates(app):
    """The button sits below the routines: Tab scrolls it into view first."""
    button = app.find("push button", "New routine or checklist", only_showing=False)
    app.set_focus(button)
    wait_until(lambda: "showing" in states(button), what="the button scrolled into view")
    app.press(button)


def create_from_template(app, template):
    open_templates(app)
    dialog = app.find("dialog")
    row = app.find("push button", template, within=dialog, only_showing=False)
    app.set_focus(row)
    wait_until(lambda: "showing" in states(row), what=f"{template} scrolled into view")
    app.press(row)


class RoutineJourneys(JourneyCase):
    def test_template_then_two_ticks_reach_the_database(self):
        app = self.launch()
        open_overview(app)
        create_from_template(app, "Shopping")
        page = app.wait_headline("Shopping")
        self.assertEqual(steps(app.data_dir, "Shopping"),
                         ["Write a shopping list", "Choose a quiet time", "Pack headphones",
                          "Take bags with you", "Plan a break afterwards"])
        toggle(app, app.find("check box", "Write a shopping list", within=page))
        toggle(app, app.find("check box", "Pack headphones", within=page))
        app.find("label", "2 of 5 steps", within=page)
        today = datetime.date.today().isoformat()
        wait_until(lambda: ticks(app.data_dir, "Shopping") == [("Write a shopping list", today),
                                                              ("Pack headphones", today)],
                   what="two ticks of today in the database")
        # The overview shows the same count.
        app.press(app.find("push button", "Back", within=app.header()))
        overview = app.wait_headline("Routines and checklists")
        card = app.find("push button", "Shopping", within=overview)
        self.assertIn("2 of 5 steps done today", card.description)

    def test_space_ticks_the_focused_step(self):
        app = self.launch()
        open_overview(app)
        create_from_template(app, "Packing for a trip")
        page = app.wait_headline("Packing for a trip")
        box = app.find("check box", "Sleepwear", within=page)
        app.set_focus(box)
        app.key("space")
        wait_until(lambda: "checked" in states(box), what="Sleepwear ticked")
        wait_until(lambda: len(ticks(app.data_dir, "Packing for a trip")) == 1, what="the tick stored")
        # The keyboard stays on the step that was ticked.
        self.assertIn("focused", states(box))
        # A checklist has no timer for its steps.
        self.assertEqual(app.find_all("push button", "Start a timer for this step", within=page), [])

    def test_empty_checklist_gets_a_name_and_steps_put_in_order_by_keys(self):
        app = self.launch()
        open_overview(app)
        create_from_template(app, "Empty checklist")
        field = app.find("text", "Name of the checklist")
        wait_until(lambda: "focused" in states(field), what="the name field to take the keyboard")
        app.type_text("Swimming")
        app.key("Return")
        edit = app.wait_headline("Edit routine")
        for step in ("Towel", "Goggles"):
            app.press(app.find("push button", "Add step", within=edit))
            app.find("text", "Step")
            app.type_text(step)
            app.key("Return")
            app.find("label", f".*{step}", within=edit)
        down = app.find("push button", "Move down: Towel", within=edit)
        app.set_focus(down)
        app.key("space")
        wait_until(lambda: steps(app.data_dir, "Swimming") == ["Goggles", "Towel"], what="Towel below Goggles")
        app.key("alt+Up")
        wait_until(lambda: steps(app.data_dir, "Swimming") == ["Towel", "Goggles"], what="Towel back on top")
        self.assertEqual(query(app.data_dir, "SELECT kind FROM routines WHERE name = 'Swimming'"),
                         [("checklist",)])


def spoken(acc):
    return f"{role(acc)} {name(acc)!r}"


class RoutineKeyboardJourneys(JourneyCase):
    def assert_tab_order_is_reading_order(self, app, what, disabled=()):
        # A tall window shows the whole page; Tab must reach it all in the small one.
        # Qt reports disabled buttons as enabled: the journey names them.
        app.resize(360, 1900)
        expected = [acc for acc in reading_order(controls(app)) if name(acc) not in disabled]
        app.resize(360, 520)
        stops = app.tab_walk()
        keys = [identity(acc) for acc in stops]
        missing = [describe(acc) for acc in expected if identity(acc) not in keys]
        self.assertEqual(missing, [], f"{what}: controls Tab never reaches")
        first = keys.index(identity(expected[0]))
        walked = [spoken(acc) for acc in stops[first:] + stops[:first]]
        self.assertEqual(walked, [spoken(acc) for acc in expected], what)
        self.assertEqual(app.hidden_stops, [], f"{what}: focus out of sight")

    def test_tab_walks_the_routine_pages_in_reading_order(self):
        app = self.launch()
        open_overview(app)
        self.assert_tab_order_is_reading_order(app, "overview")
        create_from_template(app, "Evening")
        page = app.wait_headline("Evening")
        self.assert_tab_order_is_reading_order(app, "routine page", disabled=["Start again"])
        app.press(app.find("push button", "Edit", within=page, only_showing=False))
        app.wait_headline("Edit routine")
        self.assert_tab_order_is_reading_order(app, "edit page", disabled=[
            "Move up: Look at tomorrow's plan", "Move down: Screens off"])


class RoutineScreenshotJourneys(JourneyCase):
    def setUp(self):
        os.makedirs(OUTPUT_DIR, exist_ok=True)

    def test_routine_pages_in_each_palette(self):
        for theme in THEMES:
            with self.subTest(theme=theme):
                app = self.launch(settings={"display/theme": theme})
                overview = open_overview(app)
                app.find("push button", "Morning", within=overview)
                app.screenshot(os.path.join(OUTPUT_DIR, f"routines-{theme}-360x520.png"))
                create_from_template(app, "Doctor's appointment")
                page = app.wait_headline("Doctor's appointment")
                toggle(app, app.find("check box", "Check time and place", within=page))
                app.screenshot(os.path.join(OUTPUT_DIR, f"routine-{theme}-360x520.png"))
                app.press(app.find("push button", "Edit", within=page, only_showing=False))
                app.wait_headline("Edit routine")
                app.screenshot(os.path.join(OUTPUT_DIR, f"routine-edit-{theme}-360x520.png"))
                app.press(app.find("push button", "Back", within=app.header()))
                app.wait_headline("Doctor's appointment")
                app.press(app.find("push button", "Back", within=app.header()))
                app.wait_headline("Routines and checklists")
                open_templates(app)
                app.find("dialog")
                app.screenshot(os.path.join(OUTPUT_DIR, f"routine-templates-{theme}-360x520.png"))
                app.close()


if __name__ == "__main__":
    unittest.main()
