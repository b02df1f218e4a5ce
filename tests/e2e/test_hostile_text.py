"""Texts that came from a file are shown as they are written: a profile whose
every name and text holds markup and a remote picture, walked page by page
while a web server on this computer counts what the program asks of it."""
import http.server
import os
import shutil
import sqlite3
import tempfile
import threading
import unittest

from tovelin_driver import JourneyCase, Tovelin, open_from_more, press_row, read_settings, write_settings

TODAY = "date('now', 'localtime')"


class CountingServer(http.server.ThreadingHTTPServer):
    def __init__(self):
        self.requests = []

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(handler):
                self.requests.append(handler.path)
                handler.send_response(404)
                handler.end_headers()

            def log_message(handler, *arguments):
                pass

        super().__init__(("127.0.0.1", 0), Handler)


def hostile(server, what):
    port = server.server_address[1]
    return f'<img src="http://127.0.0.1:{port}/{what}.png"><b>{what}</b>'


def fill_profile(database, server):
    text = lambda what: hostile(server, what)
    with sqlite3.connect(database) as db:
        db.execute("INSERT INTO default_triggers (name) VALUES (?)", (text("trigger"),))
        db.execute("UPDATE scales SET name = ?, active = 1 WHERE id = (SELECT MIN(id) FROM scales)", (text("scale"),))
        db.execute("INSERT INTO strategies (text, position) VALUES (?, 0)", (text("strategy"),))
        db.execute("INSERT INTO activity_templates (name, cost) VALUES (?, 2)", (text("template"),))
        db.execute(f"INSERT INTO activities (day, name, cost, time) VALUES ({TODAY}, ?, 2, '')", (text("activity"),))
        db.execute("INSERT INTO routines (id, name, position) VALUES (900, ?, 0)", (text("routine"),))
        db.execute("INSERT INTO routine_steps (routines_id, text, position) VALUES (900, ?, 0)", (text("step"),))
        db.execute("INSERT INTO cards (text, symbol, position) VALUES (?, ?, 0)", (text("card"), text("symbol")))
        db.execute(f"INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES "
                   f"(strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-1 hour'), 1, 60, 30, ?)", (text("notes"),))
        db.execute("INSERT INTO triggers (id, stamp, notes) VALUES "
                   "(900, strftime('%Y-%m-%dT%H:%M:%S.000', 'now', 'localtime', '-2 hour'), ?)", (text("entry"),))
        db.execute("INSERT INTO triggers_data (triggers_id, default_triggers_name, position) VALUES (900, ?, 6)",
                   (text("trigger"),))
        for key in ("name", "helps", "difficult", "communication", "strengths", "notes"):
            db.execute("INSERT OR REPLACE INTO preferences (configuration, content) VALUES (?, ?)",
                       ("aboutme." + key, text("about-" + key)))
        db.execute("INSERT OR REPLACE INTO preferences (configuration, content) VALUES ('sync.name', ?)",
                   (text("computer"),))
        db.execute("INSERT OR REPLACE INTO preferences (configuration, content) VALUES ('show.welcome_page', '0')")


def ini_text(value):
    """A string as the settings file holds it: quoted, with its quotes and backslashes escaped."""
    return '"' + value.replace("\\", "\\\\").replace('"', '\\"') + '"'


def fill_settings(data_dir, server):
    """A second profile and a paused timer, named with markup, in the device-wide settings."""
    settings = read_settings(data_dir)
    settings.update({"profiles/ids": "default, other", "profiles/other/name": ini_text(hostile(server, "profile")),
                     "timer/total": 60, "timer/end": "0", "timer/paused": 1,
                     "timer/label": ini_text(hostile(server, "timer"))})
    write_settings(data_dir, settings)


def open_setting(app, row, headline):
    open_from_more(app, "Settings")
    press_row(app, row)
    return app.wait_headline(headline)


def look_into_dialog(app, opener, title):
    """Opens a dialog, lets it draw, and closes it unchanged."""
    app.press(opener)
    app.find("dialog", title)
    app.wait_still(timeout=5)
    app.key("Escape")
    app.wait_gone("dialog", title)


def look_into_drop_down(app, box, entry):
    """Opens a drop-down's list of entries and closes it again."""
    app.set_focus(box)
    app.key("space")
    app.find("list item", entry)
    app.wait_still(timeout=5)
    app.key("Escape")
    app.wait_gone("list item", entry)


class HostileTextJourney(JourneyCase):
    def setUp(self):
        self.server = CountingServer()
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.addCleanup(self.server.server_close)
        self.addCleanup(self.server.shutdown)
        self.folder = tempfile.mkdtemp(prefix="tovelin-hostile-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        first = Tovelin.start()
        try:
            first.process.terminate()
            self.assertEqual(first.process.wait(30), 0)
            self.profile = os.path.join(self.folder, "profile")
            shutil.copytree(first.data_dir, self.profile)
        finally:
            first.closed = True
            shutil.rmtree(first.folder, ignore_errors=True)
        fill_profile(os.path.join(self.profile, "tovelin.sqlite"), self.server)
        fill_settings(self.profile, self.server)

    def test_every_page_shows_the_markup_as_text_and_loads_nothing(self):
        app = self.launch(prepare=lambda data: (os.rmdir(data), shutil.copytree(self.profile, data)))
        app.wait_headline("Tovelin")
        # The text is there as written, so the markup was not taken for a picture and a bold word.
        app.find(None, ".*<b>routine</b>.*", only_showing=False)
        for tab, headline in (("Insights", "Insights"), ("Plan", "Energy plan"), ("Cards", "Communication cards")):
            app.press(app.tab(tab))
            app.wait_headline(headline)
            app.wait_still(timeout=5)
        app.find(None, ".*<b>card</b>.*", only_showing=False)
        for row, headline in (("Routines and checklists", None), ("Calendar", None), ("Week review", None),
                              ("About me", None), ("Share with trusted people", None)):
            open_from_more(app, row, headline)
            app.wait_still(timeout=5)
        open_from_more(app, "Routines and checklists")
        press_row(app, ".*<b>routine</b>.*")
        app.wait_still(timeout=5)
        app.find(None, ".*<b>step</b>.*", only_showing=False)
        app.press(app.tab("Start"))
        app.wait_headline("Tovelin")
        app.wait_still(timeout=5)
        self.assertEqual(self.server.requests, [])

    def test_menus_switches_drop_downs_and_dialogs_show_the_markup_as_text_and_load_nothing(self):
        app = self.launch(prepare=lambda data: (os.rmdir(data), shutil.copytree(self.profile, data)))
        app.wait_headline("Tovelin")
        # A menu named after an activity, and the timer and the edit dialog it leads to.
        app.press(app.tab("Plan"))
        app.wait_headline("Energy plan")
        app.press(app.find("push button", "More actions", only_showing=False))
        menu = app.find("popup menu", "More actions: .*<b>activity</b>.*")
        app.wait_still(timeout=5)
        app.press(app.find("menu item", "Edit", within=menu))
        app.find("dialog", "Edit activity")
        app.wait_still(timeout=5)
        app.key("Escape")
        app.wait_gone("dialog", "Edit activity")
        app.press(app.find("push button", "More actions", only_showing=False))
        app.press(app.find("menu item", "Start visual timer", within=app.find("popup menu", "More actions: .*")))
        app.wait_headline("Visual timer")
        app.wait_still(timeout=5)
        # The paused timer runs out on its page, then says so in a dialog once the page is left.
        app.press(app.find("push button", "Continue"))
        app.find("label", "The time is up: .*<b>timer</b>.*")
        app.key("Escape")
        app.wait_headline("Energy plan")
        dialog = app.find("dialog", "The time is up")
        app.find("label", ".*<b>timer</b>.*", within=dialog)
        app.wait_still(timeout=5)
        app.press(app.find("push button", "OK", within=dialog))
        app.wait_gone("dialog", "The time is up")

        # Switches named after scales, drop-downs and the edit dialogs of each list.
        open_setting(app, "Moods, scales & triggers", "Tracking")
        app.find(None, ".*<b>scale</b>.*", only_showing=False)
        look_into_dialog(app, app.find("push button", "Edit .*<b>scale</b>.*", only_showing=False), "Edit scale")
        look_into_drop_down(app, app.find("combo box", "Trigger statistics back days", only_showing=False), "14")
        open_setting(app, "Energy plan", "Energy plan")
        look_into_dialog(app, app.find("push button", ".*<b>template</b>.*", only_showing=False), "Edit suggestion")
        look_into_drop_down(app, app.find("combo box", "Before planned activities", only_showing=False), "No reminder")
        open_setting(app, "Overload card", "Overload card")
        look_into_dialog(app, app.find("push button", ".*<b>strategy</b>.*", only_showing=False), "Edit")
        open_setting(app, "Communication cards", "Communication cards")
        look_into_dialog(app, app.find("push button", "Edit card: .*<b>card</b>.*", only_showing=False), "Edit card")
        open_setting(app, "Sync between computers", "Sync between computers")
        app.wait_still(timeout=5)

        # A profile's own menu and the question it leads to.
        open_setting(app, "Profiles", "Profiles")
        app.press(app.find("push button", ".*<b>profile</b>.*"))
        menu = app.find("popup menu", "Actions for the profile .*<b>profile</b>.*")
        app.press(app.find("menu item", "Switch to this profile", within=menu))
        question = app.find("dialog", "Switch to .*<b>profile</b>.*")
        app.wait_still(timeout=5)
        app.press(app.find("push button", "No", within=question))
        app.wait_gone("dialog", "Switch to .*")

        app.press(app.tab("Insights"))
        app.wait_headline("Insights")
        look_into_drop_down(app, app.find("combo box", "Period"), "Everything")
        self.assertEqual(self.server.requests, [])
        self.assertEqual(app.settings().get("profiles/current"), "default")


if __name__ == "__main__":
    unittest.main()
