"""What a screen reader and a keyboard meet on the fields, dialogs and long
pages: every password field, dialog and menu has a name, button rows are no
tab lists, the time wheels can be set, the cards editor keeps the keyboard on
the card that moved, and long texts scroll by keys with their addresses as
Tab stops."""
import os
import re
import sqlite3
import unittest

from tovelin_driver import (JourneyCase, describe, extents, find_all, name, open_from_more, open_quick_check_in,
                            role, showing, states, unnamed_controls, wait_until, walk)
from test_help_and_lock import PIN, pin_settings, wait_locked


def moods(data_dir):
    with sqlite3.connect(f"file:{os.path.join(data_dir, 'tovelin.sqlite')}?mode=ro", uri=True) as db:
        return db.execute("SELECT substr(stamp, 12, 5) FROM moods ORDER BY id").fetchall()


def toggle(acc):
    names = [acc.queryAction().getName(i) for i in range(acc.queryAction().nActions)]
    acc.queryAction().doAction(names.index("Toggle") if "Toggle" in names else 0)


def dialog_problems(app, dialog):
    """What a screen reader meets in a dialog that it cannot make sense of."""
    problems = []
    if not name(dialog).strip():
        problems.append("the dialog has no name")
    for _, node in walk(dialog):
        if not showing(node):
            continue
        if role(node) == "page tab list":
            problems.append(f"a row of buttons read as a page tab list: {describe(node)}")
        if role(node) == "scroll bar" and not name(node).strip():
            problems.append(f"an unnamed scroll bar: {describe(node)}")
    return problems + unnamed_controls(app)


PIN_KEYS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "Delete", "0"]


def unreached_keys(app):
    """The PIN pad's keys that Tab does not stop on (OK is no stop while it cannot be pressed)."""
    stops = [name(stop) for stop in app.tab_walk() if role(stop) == "push button"]
    return [key for key in PIN_KEYS if key not in stops]


class PasswordFieldJourneys(JourneyCase):
    def test_every_password_field_has_its_name(self):
        app = self.launch()
        open_from_more(app, "Export & backup", "Export & backup")
        app.find("password text", re.escape("Password for the backup"))
        self.assertEqual([n for n in find_all(app.root, "password text") if not name(n)], [])

        open_from_more(app, "Data for professionals")
        toggle(app.find("check box", "Show password", only_showing=False))
        app.find("password text", "Password", only_showing=False)

        open_from_more(app, "Share with trusted people")
        toggle(app.find("check box", "Show password", only_showing=False))
        app.find("password text", "Password", only_showing=False)
        self.assertEqual([n for n in find_all(app.root, "password text", only_showing=False) if not name(n)], [])


class DialogJourneys(JourneyCase):
    def test_cards_editor_names_and_keeps_the_moved_card(self):
        app = self.launch()
        app.press(app.tab("Cards"))
        app.wait_headline("Communication cards")
        app.press(app.find("push button", "Edit cards", only_showing=False))
        app.wait_headline("Communication cards")
        def order():
            return [name(n)[len("Move up: "):] for n in app.find_all("push button", "Move up: .*", only_showing=False)]
        before = order()
        first = app.find("push button", "Move down: .*", only_showing=False)
        card = name(first)[len("Move down: "):]
        self.assertEqual(app.find_all("push button", "Move down", only_showing=False), [])
        app.set_focus(first)
        app.key("space")
        # The card is second now, and the keyboard went with it.
        wait_until(lambda: name(app.focused()) in (f"Move down: {card}", f"Move up: {card}"),
                   what=f"focus on the moved card {card!r}")
        after = order()
        self.assertEqual(after.index(card), before.index(card) + 1, after)

        app.press(app.find("push button", re.escape(f"Edit card: {card}"), only_showing=False))
        dialog = app.find("dialog", "Edit card")
        self.assertEqual(dialog_problems(app, dialog), [])
        app.press(app.find("push button", "Remove", within=dialog, only_showing=False))
        question = app.find("dialog", "Do you really want to remove .*\\?")
        self.assertEqual(dialog_problems(app, question), [])
        app.press(app.find("push button", "No", within=question))
        app.wait_gone("dialog", "Do you really want to remove .*\\?")

    def test_time_wheels_and_date_chooser(self):
        app = self.launch()
        app.wait_headline("Tovelin")
        page = open_quick_check_in(app, "Good")
        hour = app.find("spin button", "Hour", within=page, only_showing=False)
        minute = app.find("spin button", "Minute", within=page, only_showing=False)
        hour.queryValue().currentValue = 0
        minute.queryValue().currentValue = 7
        wait_until(lambda: hour.queryValue().currentValue == 0 and minute.queryValue().currentValue == 7,
                   what="the wheels at 00:07")
        self.assertEqual(minute.queryValue().maximumValue, 59)

        app.press(app.find("push button", "Day: .*", within=page, only_showing=False))
        chooser = app.find("dialog", "Choose a day")
        self.assertEqual(dialog_problems(app, chooser), [])
        app.key("Escape")
        app.wait_gone("dialog", "Choose a day")

        app.press(app.find("push button", "Save", within=app.header()))
        app.wait_headline("Tovelin")
        self.assertEqual(moods(app.data_dir), [("00:07",)])

    def test_menu_and_activity_dialog(self):
        app = self.launch(size=(360, 520))
        app.press(app.tab("Plan"))
        app.wait_headline("Energy plan")
        app.press(app.find("push button", "Rest \\(\\+2\\)", only_showing=False))
        app.press(app.find("push button", "More actions", only_showing=False))
        menu = app.find("popup menu", "More actions: Rest")
        app.press(app.find("menu item", "Edit", within=menu))
        dialog = app.find("dialog", "Edit activity")
        self.assertEqual(dialog_problems(app, dialog), [])
        # Tab down to Remove, at the foot of the form: it scrolls into sight.
        remove = app.find("push button", "Remove", within=dialog, only_showing=False)
        for _ in range(30):
            app.key("Tab")
            if "focused" in states(remove):
                break
        self.assertIn("focused", states(remove))
        x, y, width, height = extents(remove)
        dx, dy, dwidth, dheight = extents(dialog)
        wait_until(lambda: extents(remove)[1] >= dy and extents(remove)[1] + height <= dy + dheight,
                   what=f"Remove at {extents(remove)} inside the dialog at {(dx, dy, dwidth, dheight)}")

    def test_pin_dialog_and_lock_screen(self):
        app = self.launch()
        open_from_more(app, "Settings")
        app.press(app.find("push button", "App lock"))
        app.wait_headline("App lock")
        toggle(app.find("check box", "Lock with PIN", only_showing=False))
        pin = app.find("dialog", re.escape("Choose a PIN (4 to 8 digits)"))
        self.assertEqual(dialog_problems(app, pin), [])
        self.assertEqual(unreached_keys(app), [])
        app.close()

        locked = self.launch(settings=pin_settings(PIN))
        wait_locked(locked)
        locked.find("dialog", "Tovelin is locked")
        self.assertEqual(unreached_keys(locked), [])
        # Digits typed on a key still go into the PIN.
        locked.type_text("12")
        locked.find("label", "2 digits? entered|2 digit\\(s\\) entered")


class LongTextJourneys(JourneyCase):
    def test_help_scrolls_by_keys(self):
        app = self.launch(size=(360, 520))
        open_from_more(app, "Help")
        text = app.find("panel", "Help")
        app.set_focus(text)
        headings = app.find_all("heading", within=app.current_page(), only_showing=False)
        first, last = headings[0], headings[-1]
        top = extents(first)[1]
        app.key("Next")
        wait_until(lambda: extents(first)[1] < top - 200, what="Page Down to move the text")
        app.key("End")
        wait_until(lambda: showing(last) and extents(last)[1] < extents(text)[1] + extents(text)[3],
                   what="End to show the last heading")
        app.key("Home")
        wait_until(lambda: extents(first)[1] == top, what="Home to go back to the top")

    def test_licence_addresses_are_tab_stops(self):
        app = self.launch()
        open_from_more(app, "About")
        app.press(app.find("push button", "LGPL", only_showing=False))
        app.wait_headline("License")
        stops = app.tab_walk()
        links = [name(stop) for stop in stops if role(stop) == "link"]
        self.assertIn("https://www.gnu.org/licenses/", links)


if __name__ == "__main__":
    unittest.main()
